#pragma once
// The user's own folders, where the game puts what it makes for people to keep: worksheets in
// the documents folder, pictures in the pictures folder (XDG user directories, else the home
// folder). Also hands out file names that never overwrite an earlier file.
#include <string>

class UserFolders {
public:
    // XDG_DOCUMENTS_DIR / XDG_PICTURES_DIR from the environment or from
    // $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs), when that folder exists;
    // else the home folder.
    static std::string Documents();
    static std::string Pictures();
    // Creates "<folder>/<stem><extension>", else "<stem> (2)<extension>", "(3)", ... as an empty
    // file that did not exist before (so two saves never pick the same name) and returns its
    // path; empty when none can be created.
    static std::string ClaimNewFile(const std::string& folder, const std::string& stem, const std::string& extension);
    // A picture's name made safe as part of a file name (no slashes or control characters).
    static std::string SafeStem(const std::string& name);

private:
    static std::string Find(const char* key);
};
