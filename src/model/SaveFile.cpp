#include "model/SaveFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
long g_failAfter = -1;

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& text, std::string* error) {
    size_t done = 0;
    while (done < text.size()) {
        size_t chunk = text.size() - done;
        if (g_failAfter >= 0) {
            if (done >= static_cast<size_t>(g_failAfter)) {
                errno = ENOSPC;
                *error = ErrnoText("write");
                return false;
            }
            chunk = std::min(chunk, static_cast<size_t>(g_failAfter) - done);
        }
        ssize_t n = ::write(fd, text.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            *error = ErrnoText("write");
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo a completed rename.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

void SaveFile::FailWritesAfterBytesForTests(long bytes) { g_failAfter = bytes; }

bool SaveFile::WriteAtomically(const std::string& path, const std::string& text, std::string* error) {
    std::string scratch;
    if (!error) error = &scratch;
    const fs::path target(path);
    // The process id keeps two running copies of the game from sharing a temporary file.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = ErrnoText(("open " + tmp).c_str());
        return false;
    }
    bool ok = WriteAll(fd, text, error);
    if (ok && ::fsync(fd) != 0) {
        *error = ErrnoText("fsync");
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        *error = ErrnoText("close");
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        *error = ErrnoText(("rename to " + path).c_str());
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

int SaveFile::RemoveStaleTemporaries(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    int removed = 0;
    for (const auto& e : fs::directory_iterator(target.parent_path().empty() ? "." : target.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid <= 0 || pid == ::getpid()) continue;
        // Only a process that is certainly gone; EPERM means it runs under another user.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        if (::unlink(e.path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::optional<std::string> SaveFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool SaveFile::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> SaveFile::MoveAside(const std::string& path, std::string* error) {
    std::string scratch;
    if (!error) error = &scratch;
    std::error_code ec;
    for (int n = 0; n < 10000; ++n) {
        std::string aside = path + ".corrupt";
        if (n > 0) aside.append(".").append(std::to_string(n));
        if (fs::exists(aside, ec)) continue;
        // link() + unlink() refuses to replace a file that appeared meanwhile, unlike rename().
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST) continue;
        // Folders without hard links: a plain rename, the name having just been checked free.
        if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        *error = ErrnoText(("rename to " + aside).c_str());
        return std::nullopt;
    }
    *error = "no free name for the damaged file";
    return std::nullopt;
}
