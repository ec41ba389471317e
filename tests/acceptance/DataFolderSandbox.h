#pragma once
// Runs a program with its data folder on a file system of its own: a small tmpfs, seeded with
// files, optionally filled up (a full disk) or read-only, inside a private mount namespace so
// nothing outside changes and nothing stays mounted. Root uses a mount namespace directly,
// anyone else a user namespace. Where neither is allowed the fallbacks are a file-size limit
// (RLIMIT_FSIZE: writes fail with EFBIG) for the full disk, and a folder without write
// permission for the read-only case (impossible as root, reported as unavailable). Used by the
// fault tests of the running game.
#include <map>
#include <string>
#include <vector>

struct DataFolderSpec {
    enum class Fault { None, Full, ReadOnly };
    Fault fault = Fault::None;
    size_t sizeBytes = 256 * 1024;
    std::map<std::string, std::string> files;  // written into the folder before the program starts
};

struct DataFolderRun {
    bool available = true;   // false: the fault could not be set up here (`how` says why)
    std::string how;         // "tmpfs", "file-size limit", "no write permission", or why not
    int status = -1;         // waitpid status of the program
    std::string out, err;
    std::map<std::string, std::string> files;  // the folder's files when the program had ended

    int ExitCode() const;    // -1 when it did not exit normally
};

// `argv` may name the folder with the placeholder "{data}".
DataFolderRun RunWithDataFolder(const DataFolderSpec& setup, std::vector<std::string> argv,
                                const std::vector<std::string>& env = {});
