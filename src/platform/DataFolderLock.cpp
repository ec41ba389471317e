/*
 * Holds a non-blocking exclusive flock on a descriptor of the folder itself, kept open in the
 * object because closing it gives the lock up.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, std::string* error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "cannot open " + folder + ": " + std::strerror(errno);
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved first, since close may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::HeldByAnother;
        if (error) *error = "cannot lock " + folder + ": " + std::strerror(err);
        return Result::Failed;
    }
    // An earlier lock is dropped only once the new one is held.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Result::Acquired;
}
