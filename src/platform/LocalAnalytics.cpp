#include "platform/LocalAnalytics.h"

#include <unistd.h>

#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/Device.h"

namespace fs = std::filesystem;

LocalAnalytics::LocalAnalytics(std::function<std::string()> dataFolder) : dataFolder_(std::move(dataFolder)) {}

LocalAnalytics::~LocalAnalytics() { WaitForChecks(); }

DependencyStatus LocalAnalytics::CheckFolder(const std::string& folder) {
    std::error_code ec;
    if (folder.empty()) return DependencyStatus::UnavailableOther;
    // "Fix where it can": a missing folder is made.
    if (!fs::exists(folder, ec)) fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return DependencyStatus::UnavailableMissing;
    // A new file under an unguessable name: never written through a link someone placed there.
    std::string probe, error;
    const int fd = AtomicFile::CreateTemporary((fs::path(folder) / ".analytics-check").string(), &probe, &error);
    if (fd < 0) return DependencyStatus::UnavailablePermission;
    const bool written = ::write(fd, "ok", 2) == 2;
    ::close(fd);
    ::unlink(probe.c_str());
    return written ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    // The folder is named on the calling thread; the worker only touches the file system.
    std::string folder = dataFolder_ ? dataFolder_() : Device::PersistentDataPath();
    std::lock_guard lock(mutex_);
    workers_.emplace_back([folder, onDone] {
        DependencyStatus status = DependencyStatus::UnavailableOther;
        try {
            status = CheckFolder(folder);
        } catch (...) {
        }
        if (onDone) onDone(status);
    });
}

void LocalAnalytics::WaitForChecks() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}
