#pragma once
// Keeps a second copy of the game off a data folder that a running copy uses: each copy keeps
// the save in memory and rewrites it whole, so two copies would erase each other's pictures.
// An advisory lock on the folder itself (no lock file to leave behind), released by the kernel
// when the process ends, however it ends. Taken by Application before anything is read.
#include <string>

class DataFolderLock {
public:
    enum class Result { Acquired, HeldByAnother, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Never waits: a folder locked by another process gives HeldByAnother at once. Failed (with
    // `error`) when the folder cannot be opened or the file system has no locks; the game then
    // runs unguarded, as it did before.
    Result Acquire(const std::string& folder, std::string* error);

private:
    int fd_ = -1;
};
