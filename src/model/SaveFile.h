#pragma once
// File operations behind the save file: a write that never leaves a truncated file behind, a
// whole-file read, and setting an unreadable file aside instead of overwriting it. Used by
// StateManager::Save and Load.
#include <optional>
#include <string>

class SaveFile {
public:
    // AtomicFile::Write: a new temporary file in the same folder, flushed and renamed over
    // `path`, so a crash or a full disk leaves either the old file or the new one.
    static bool WriteAtomically(const std::string& path, const std::string& text, std::string* error);

    // The whole file, or nothing when it does not exist or cannot be read (only a regular file
    // is read).
    static std::optional<std::string> Read(const std::string& path);
    // Whether anything (a file, a folder, a link) is in that place.
    static bool Exists(const std::string& path);

    // Renames `path` to `path.corrupt`, or `path.corrupt.1`, `.2`, ... when that name is taken,
    // so an older set-aside file is never overwritten. Returns the new name, or nothing (and
    // `error`) when the file could not be moved.
    static std::optional<std::string> MoveAside(const std::string& path, std::string* error);

    // Deletes the temporary files that writes of `path` by processes no longer running left
    // behind (a write cut off by a kill). Those of a live process, this one included, stay.
    // Returns how many were deleted.
    static int RemoveStaleTemporaries(const std::string& path);
};
