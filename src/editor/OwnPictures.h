#pragma once
// The pictures people make or receive: level files in the game's own format in the data
// folder's pictures/ folder. Lists them (a file that cannot be played is listed with the reason,
// and is never changed or deleted by the game), saves a new one under a name that never
// overwrites, and deletes one the player asked to delete.
#include <string>
#include <vector>

#include "model/Figure.h"
#include "model/Level.h"

struct OwnPicture {
    std::string file;      // full path
    std::string title;     // from the file; its file name when it has none
    Level range = Level::Easy;
    Composition picture;
    bool ok = false;
    std::string reason;    // why it cannot be played, when !ok (English, for the log)
    // The same for the screen (BrokenPictureText): a key of the "Own pictures" table and the
    // values that go into its {0}, {1}, ...
    std::string reasonKey;
    std::vector<std::string> reasonArgs;
};

class OwnPictures {
public:
    // <data folder>/pictures, created on use.
    static std::string Folder();
    // Every *.json of the folder, sorted by file name.
    static std::vector<OwnPicture> List();
    // Reads and checks one level file's text: the shared level reader, at least one line,
    // a known range ("0..5", "0..10", "-5..5") and every point inside it.
    // One file of the folder, read and checked.
    static OwnPicture Read(const std::string& file);
    // The playable picture listed after `file`, round to the first; `file` when there is none.
    static std::string After(const std::vector<OwnPicture>& pictures, const std::string& file);
    static OwnPicture Check(const std::string& text, const std::string& file);
    // Writes `json` as "<title>.json" ("<title> (2).json", ...); the path, or empty on failure.
    static std::string Save(const std::string& title, const std::string& json);
    // "My picture N" with the smallest N no listed picture uses.
    static std::string DefaultTitle(const std::vector<OwnPicture>& pictures, const std::string& pattern);
    static bool Delete(const std::string& file);
};
