/*
 * Replaces a file by writing a new temporary beside it, flushing that, renaming it over the target
 * and then flushing the folder. Each step runs only if the earlier ones succeeded, and a failure
 * before or at the rename removes the temporary. The write call and the count of completed writes
 * are atomics shared by all threads.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {
std::atomic<AtomicFile::WriteCall> g_write{&::write};
std::atomic<long> g_completed{0};

std::string ErrnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& text, std::string* error) {
    // Read once, so a swap by SetWriteCall during the loop cannot mix two calls in one file.
    const AtomicFile::WriteCall write = g_write.load();
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            *error = ErrnoText("write");
            return false;
        }
        // A short count is normal: if 4 of 10 bytes went out, the next call starts at offset 4
        // with 6 left.
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo a completed rename.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

// Null puts ::write back, so the stored pointer can always be called.
AtomicFile::WriteCall AtomicFile::SetWriteCall(WriteCall call) { return g_write.exchange(call ? call : &::write); }
long AtomicFile::CompletedWrites() { return g_completed.load(); }

int AtomicFile::CreateTemporary(const std::string& path, std::string* tmpPath, std::string* error) {
    // One generator per thread, so concurrent writers need no lock.
    thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        // The mask keeps 48 bits, which is 12 hex digits; with the dot and the terminator that
        // takes 14 of the 24 bytes.
        std::snprintf(suffix, sizeof suffix, ".%012llx", static_cast<unsigned long long>(random() & 0xffffffffffffULL));
        std::string tmp = path + ".tmp" + std::to_string(::getpid()) + suffix;
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            *tmpPath = std::move(tmp);
            return fd;
        }
        // Only a name already taken is worth another random try; other errors end the search at
        // once.
        if (errno != EEXIST) {
            *error = ErrnoText("open " + tmp);
            return -1;
        }
    }
    *error = "no free name for a temporary file beside " + path;
    return -1;
}

bool AtomicFile::Write(const std::string& path, const std::string& text, std::string* error) {
    std::string scratch;
    if (!error) error = &scratch;
    const fs::path target(path);
    // A folder deleted while the game runs is made again; what is in memory goes there.
    if (!target.parent_path().empty()) {
        // The result is not checked here: if the folder is still missing, creating the temporary
        // fails and reports it.
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
    }
    std::string tmp;
    const int fd = CreateTemporary(path, &tmp, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text, error);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        *error = ErrnoText("fsync");
        ok = false;
    }
    // Closed even after a failure, to release the descriptor; testing ok second keeps the first
    // error message.
    if (::close(fd) != 0 && ok) {
        *error = ErrnoText("close");
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        *error = ErrnoText("rename to " + path);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    ++g_completed;
    return true;
}
