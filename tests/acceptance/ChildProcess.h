#pragma once
// A program started by a test with its stdout on a pipe the test reads line by line, and that
// the test can SIGKILL at any moment. The child dies with the test process, so a failing test
// never leaves it running. Used by the kill test and the fault tests.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    // `stderrPath`: where the child's stderr goes ("/dev/null" by default).
    explicit ChildProcess(const std::vector<std::string>& argv, const std::string& stderrPath = "/dev/null") {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
            ::dup2(fds[1], 1);
            int err = ::open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (err >= 0) ::dup2(err, 2);
            std::vector<char*> args;
            for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~ChildProcess() {
        if (pid_ > 0 && !reaped_) Kill();
        if (out_ >= 0) ::close(out_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0 && out_ >= 0; }
    pid_t Pid() const { return pid_; }

    // The next whole line of stdout (without '\n'), or nothing when the pipe closed or the time
    // ran out.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (true) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !Fill(static_cast<int>(left.count()))) return std::nullopt;
        }
    }
    // Everything still to come on stdout, up to the child's end (call after Kill or Wait).
    std::string ReadRest() {
        while (Fill(-1)) {
        }
        std::string rest;
        rest.swap(buffer_);
        return rest;
    }

    void Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    // As Wait, but a child still running after `timeout` is killed first (its status then says
    // it was signalled).
    int WaitFor(std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (!reaped_ && std::chrono::steady_clock::now() < until) {
            const pid_t done = ::waitpid(pid_, &status_, WNOHANG);
            if (done == pid_) reaped_ = true;
            else if (done < 0 && errno != EINTR) break;
            else ::usleep(10000);
        }
        if (!reaped_) Kill();
        return status_;
    }
    // The exit status as waitpid gives it; -1 when it could not be had.
    int Wait() {
        if (reaped_) return status_;
        while (::waitpid(pid_, &status_, 0) < 0) {
            if (errno != EINTR) {
                status_ = -1;
                break;
            }
        }
        reaped_ = true;
        return status_;
    }

private:
    // Reads what is there; false at end of file or when nothing came within `timeoutMs`.
    bool Fill(int timeoutMs) {
        pollfd p{out_, POLLIN, 0};
        int ready = ::poll(&p, 1, timeoutMs);
        if (ready <= 0) return false;
        char chunk[4096];
        ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    bool reaped_ = false;
    std::string buffer_;
};
