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

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {
std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }
}  // namespace

bool SaveFile::WriteAtomically(const std::string& path, const std::string& text, std::string* error) {
    return AtomicFile::Write(path, text, error);
}

int SaveFile::RemoveStaleTemporaries(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    int removed = 0;
    for (const auto& e : fs::directory_iterator(target.parent_path().empty() ? "." : target.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // ".tmp<pid>.<random>"; older builds wrote ".tmp<pid>".
        std::string digits = name.substr(prefix.size());
        if (auto dot = digits.find('.'); dot != std::string::npos) {
            if (dot + 1 == digits.size() || digits.find_first_not_of("0123456789abcdef", dot + 1) != std::string::npos) continue;
            digits.resize(dot);
        }
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid <= 0 || pid == ::getpid()) continue;
        // Only a process that is certainly gone; EPERM means it runs under another user.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        if (::unlink(e.path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::optional<std::string> SaveFile::Read(const std::string& path) { return RegularFile::ReadText(path); }

bool SaveFile::Exists(const std::string& path) {
    // Anything in the save's place counts: a folder or an unreadable file is not a first start.
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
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
