/*
 * Prepares a scratch data folder with an optional fault, runs a program against it and gathers the
 * results. RunWithDataFolder forks a helper, which mounts a tmpfs or falls back, seeds the folder,
 * applies the fault and then forks the program itself. The helper's mounts are hidden from the
 * caller, so results travel through plain files beside the data folder: how, out, err, status and
 * a copy of the saved files. The caller waits for the helper, reads these into a DataFolderRun and
 * deletes the scratch folder. The order matters: mount, seed, fault, run, drain, copy.
 */
#include "DataFolderSandbox.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened gives an empty string, which is how the caller notices that no
// status was written.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// The text goes out in a single write because the kernel takes an id map only whole; a short write
// counts as failure.
bool WriteProc(const char* path, const std::string& text) {
    int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// A mount namespace of our own: directly as root, else inside a user namespace where we are
// root. Only in a freshly forked, single-threaded child.
bool PrivateMounts(std::string& why) {
    if (::unshare(CLONE_NEWNS) != 0) {
        // The ids are read before unshare, since inside a new user namespace without a map they no
        // longer show the real ones.
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            why = std::string("cannot make a mount namespace: ") + std::strerror(errno);
            return false;
        }
        // An unprivileged process may write gid_map only after setgroups is denied, so this order
        // is required. For uid 1000 the map is "0 1000 1": root inside stands for user 1000
        // outside, for one id.
        if (!WriteProc("/proc/self/setgroups", "deny") ||
            !WriteProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            why = "cannot map the user namespace";
            return false;
        }
    }
    // Without this a mount made here could propagate back to the namespace the helper came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        why = std::string("cannot make the mounts private: ") + std::strerror(errno);
        return false;
    }
    return true;
}

// Fills the file system holding `folder` to the last byte.
void Fill(const fs::path& folder) {
    int fd = ::open((folder / ".ballast").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    static const std::string block(4096, 'b');
    // Whole blocks fill the space quickly until a write fails; single bytes then take up any
    // remainder smaller than a block.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

// Runs in the program's process: its output goes to the two pipes (never to files, which a
// file-size limit would cut short).
void Exec(const std::vector<std::string>& argv, const std::vector<std::string>& env, int out, int err) {
    int in = ::open("/dev/null", O_RDONLY);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // putenv keeps the pointer instead of copying, so the strings must stay alive until execv.
    for (const auto& kv : env) ::putenv(const_cast<char*>(kv.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

// Copies both pipes into their files until the program has closed them.
void Drain(int out, int err, const fs::path& outFile, const fs::path& errFile) {
    std::ofstream o(outFile, std::ios::binary), e(errFile, std::ios::binary);
    // Both pipes are polled together, so the program cannot block on a full one while the other is
    // being read.
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    int open = 2;
    char chunk[4096];
    while (open > 0 && ::poll(fds, 2, -1) >= 0) {
        for (int i = 0; i < 2; ++i) {
            // A closed pipe may report only POLLHUP, and the read must still happen to meet the
            // end of file.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = ::read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                (i == 0 ? o : e).write(chunk, n);
            } else {
                ::close(fds[i].fd);
                // poll ignores negative descriptors, so the finished pipe drops out while the
                // other goes on.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// Exit codes of the helper process that are about the set-up, not the program.
constexpr int kSetupUnavailable = 200;
}  // namespace

// A status of 768 gives exit code 3; death by signal 9, or the initial -1, gives -1.
int DataFolderRun::ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

DataFolderRun RunWithDataFolder(const DataFolderSpec& setup, std::vector<std::string> argv,
                                const std::vector<std::string>& env) {
    static int counter = 0;
    const fs::path work = fs::temp_directory_path() /
                          ("gridpaper-sandbox-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    const fs::path data = work / "data", copy = work / "copy";
    fs::remove_all(work);
    fs::create_directories(data);
    fs::create_directories(copy);
    // The search resumes after the inserted path, so a path that itself contained the placeholder
    // would not be expanded again.
    for (auto& a : argv)
        for (auto at = a.find("{data}"); at != std::string::npos; at = a.find("{data}", at + data.string().size()))
            a.replace(at, 6, data.string());

    DataFolderRun run;
    const pid_t helper = ::fork();
    if (helper == 0) {
        std::string why, how;
        // GRIDPAPER_SANDBOX_NO_MOUNT=1 tries the fallbacks on a machine that could mount.
        const char* noMount = std::getenv("GRIDPAPER_SANDBOX_NO_MOUNT");
        if (noMount && *noMount == '1') why = "mounting switched off";
        const bool mounted = why.empty() && PrivateMounts(why) &&
                             ::mount("tmpfs", data.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                                     ("size=" + std::to_string(setup.sizeBytes) + ",mode=0755").c_str()) == 0;
        // An empty reason here means the namespace was made and the tmpfs mount itself failed, so
        // errno belongs to that mount.
        if (!mounted && why.empty()) why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        // Seeding comes after the mount, which would hide earlier files, and before the fault,
        // which would refuse them.
        for (const auto& [name, text] : setup.files) WriteFile(data / name, text);
        bool limitSize = false;
        if (setup.fault == DataFolderSpec::Fault::None) {
            how = mounted ? "tmpfs" : "plain folder";
        } else if (mounted) {
            how = "tmpfs";
            if (setup.fault == DataFolderSpec::Fault::Full) Fill(data);
            else if (::mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                how = "", why = std::string("cannot make the tmpfs read-only: ") + std::strerror(errno);
        } else if (setup.fault == DataFolderSpec::Fault::Full) {
            how = "file-size limit", limitSize = true;
        } else if (::geteuid() != 0) {
            how = "no write permission";
            ::chmod(data.c_str(), 0555);
        } else {
            why += "; root ignores folder permissions";
        }
        WriteFile(work / "how", how.empty() ? why : how);
        if (how.empty()) ::_exit(kSetupUnavailable);

        int out[2], err[2];
        if (::pipe(out) != 0 || ::pipe(err) != 0) ::_exit(kSetupUnavailable);
        const pid_t program = ::fork();
        if (program == 0) {
            ::close(out[0]);
            ::close(err[0]);
            // The limit is set in the program's process alone, so the helper can still write its
            // result files. Ignoring SIGXFSZ, which survives execv, turns an oversized write into
            // an error instead of a fatal signal.
            if (limitSize) {
                // Too small for a whole save file.
                rlimit limit{512, 512};
                ::signal(SIGXFSZ, SIG_IGN);
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            Exec(argv, env, out[1], err[1]);
        }
        ::close(out[1]);
        ::close(err[1]);
        // Draining comes before waitpid, because a program stuck on a full pipe would never exit.
        // It ends only because the helper has closed its own write ends.
        Drain(out[0], err[0], work / "out", work / "err");
        int status = 0;
        while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {
        }
        ::chmod(data.c_str(), 0755);
        std::error_code ec;
        // The files are copied out while the helper lives, as a tmpfs vanishes with its namespace.
        for (const auto& e : fs::directory_iterator(data, ec))
            if (e.is_regular_file() && e.path().filename() != ".ballast")
                fs::copy_file(e.path(), copy / e.path().filename(), fs::copy_options::overwrite_existing, ec);
        WriteFile(work / "status", std::to_string(status));
        ::_exit(0);
    }
    int helperStatus = 0;
    while (::waitpid(helper, &helperStatus, 0) < 0 && errno == EINTR) {
    }
    const std::string how = ReadAll(work / "how");
    if (WIFEXITED(helperStatus) && WEXITSTATUS(helperStatus) == kSetupUnavailable) {
        run.available = false;
        run.how = how;
    } else {
        run.how = how;
        const std::string status = ReadAll(work / "status");
        // The program's status arrives by file, so a program that itself exits with 200 is not
        // mistaken for a failed set-up.
        run.status = status.empty() ? -1 : std::stoi(status);
        run.out = ReadAll(work / "out");
        run.err = ReadAll(work / "err");
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(copy, ec)) run.files[e.path().filename().string()] = ReadAll(e.path());
    }
    ::chmod(data.c_str(), 0755);
    std::error_code ec;
    fs::remove_all(work, ec);
    return run;
}
