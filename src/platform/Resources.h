#pragma once
// Read-only application resources under the resource root: next to the binary
// (../share/gridpaper/resources or ./resources), then the install prefix, then the source tree.
#include <optional>
#include <string>
#include <vector>

class Resources {
public:
    // "PointSourceJsons/Easy/gc_level1" reads <root>/PointSourceJsons/Easy/gc_level1.json
    // (a name with an extension is read as it stands). Only a regular file of a sane size is
    // read; otherwise nothing, and `error` (when given) says why: "no such resource" when it
    // is missing, else the path and the reason. Any thread; it does not log.
    static std::optional<std::string> LoadText(const std::string& name, std::string* error = nullptr);
    // File names (without folder) in a resource folder, sorted by name.
    static std::vector<std::string> List(const std::string& folder, const std::string& extension = "");
    static std::string FullPath(const std::string& relative);
    static const std::string& Root();
    // Overrides the root (tests, --resources). Returns false when the folder does not exist.
    static bool SetRoot(const std::string& root);
    // The root found from the binary's location whatever SetRoot chose (empty when none).
    static const std::string& LocatedRoot();
    // Finds the root from the binary's location; false when none exists.
    static bool Locate(const std::string& argv0);
};
