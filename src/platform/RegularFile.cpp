#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

RegularFile::Contents RegularFile::Read(const std::string& path, size_t limit) {
    Contents c;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        c.status = err == ENOENT || err == ENOTDIR ? Status::Missing : Status::Unreadable;
        c.reason = c.status == Status::Missing ? "no such file" : std::strerror(err);
        return c;
    }
    struct stat st {};
    bool refused = true;
    if (::fstat(fd, &st) != 0) {
        c.status = Status::Unreadable;
        c.reason = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        c.status = Status::NotRegular;
        c.reason = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > limit) {
        c.status = Status::TooLarge;
        c.reason = "larger than " + std::to_string(limit) + " bytes";
    } else {
        refused = false;
    }
    if (refused) {
        ::close(fd);
        return c;
    }
    // One read into a string of the file's size: the collection reads every collected level
    // file again on each scroll, and stream copies were a third of that.
    std::string text(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    while (true) {
        if (done == text.size()) {
            if (text.size() >= limit) {  // the file grew past the limit meanwhile
                ::close(fd);
                c.status = Status::TooLarge;
                c.reason = "larger than " + std::to_string(limit) + " bytes";
                return c;
            }
            text.resize(text.size() + 4096);
        }
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) {
            c.status = Status::Unreadable;
            c.reason = std::strerror(errno);
            ::close(fd);
            return c;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(done);
    c.status = Status::Ok;
    c.text = std::move(text);
    return c;
}

std::optional<std::string> RegularFile::ReadText(const std::string& path, std::string* error, size_t limit) {
    Contents c = Read(path, limit);
    if (c.ok()) return std::move(c.text);
    if (error) *error = c.reason;
    return std::nullopt;
}
