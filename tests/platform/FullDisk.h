#pragma once
// A disk that fills up, for the tests of saving: while one lives, the file writes of AtomicFile
// (save file, preferences) take `room` more bytes in all and then stop with ENOSPC, as write(2)
// does on a full disk. The real writes come back when it goes.
#include <cerrno>

#include <algorithm>
#include <atomic>

#include "platform/AtomicFile.h"

class FullDisk {
public:
    explicit FullDisk(long room = 0) {
        room_ = room;
        previous_ = AtomicFile::SetWriteCall(&Write);
    }
    ~FullDisk() { AtomicFile::SetWriteCall(previous_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static ssize_t Write(int fd, const void* data, size_t size) {
        const long room = room_.load();
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t n = ::write(fd, data, std::min(size, static_cast<size_t>(room)));
        if (n > 0) room_ -= n;
        return n;
    }
    static inline std::atomic<long> room_{0};
    AtomicFile::WriteCall previous_ = nullptr;
};
