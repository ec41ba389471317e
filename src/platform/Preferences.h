#pragma once
// The key-value preference store, kept as a small JSON file in the data folder.
#include <string>

class Preferences {
public:
    static bool HasKey(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    // Writes the file (also done after every SetString).
    static bool Save();
    // Forgets what was read so the next call reads the file again (a new data folder).
    static void Reload();
};
