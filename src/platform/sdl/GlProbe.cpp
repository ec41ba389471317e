/*
 * Passes the renderer's name from a forked child to the parent through a pipe. ProbeInChild writes
 * the name and exits; RendererString reads until the pipe closes or stays silent too long, then
 * collects the child and accepts the name only with exit status 0. GpuDevicePresent needs no
 * child, as it only looks at device file names.
 */
#include "platform/sdl/GlProbe.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {
constexpr int kTimeoutMs = 3000;  // a display that slow gets the accelerated renderer, as before

[[noreturn]] void ProbeInChild(int out) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* w = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext gl = w ? SDL_GL_CreateContext(w) : nullptr;
        using GetString = const unsigned char* (*)(unsigned int);
        auto get = gl ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
        constexpr unsigned int kGlRenderer = 0x1F01;
        if (const unsigned char* s = get ? get(kGlRenderer) : nullptr) name = reinterpret_cast<const char*>(s);
    }
    if (!name.empty() && write(out, name.data(), name.size()) < 0) name.clear();
    _exit(name.empty() ? 1 : 0);  // no clean-up: the parent owns the display's real use
}
}  // namespace

bool GlProbe::GpuDevicePresent() {
    std::error_code ec;
    for (const auto& [dir, prefix] : {std::pair{"/dev/dri", "render"}, std::pair{"/dev", "nvidia"}}) {
        // With ec, a missing directory gives an empty range instead of an exception. The name
        // renderD128 matches its prefix, card0 does not.
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
    }
    return false;
}

std::optional<std::string> GlProbe::RendererString() {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        ProbeInChild(fds[1]);
    }
    // As long as the parent held a write end itself, read would not report the end of the pipe.
    close(fds[1]);
    std::string name;
    char buf[256];
    pollfd p{fds[0], POLLIN, 0};
    bool ended = false;  // the child closed its end: it has exited or is exiting
    // The timeout starts again after each read, so it bounds the silence, not the total time.
    while (poll(&p, 1, kTimeoutMs) > 0) {
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) {
            ended = true;
            break;
        }
        name.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    // Killed before the wait, since waitpid would block on a child that hangs.
    if (!ended) kill(child, SIGKILL);
    waitpid(child, &status, 0);
    if (!ended) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || name.empty()) return std::nullopt;
    return name;
}
