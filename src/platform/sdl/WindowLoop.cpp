#include "platform/sdl/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/sdl/GlProbe.h"
#include "platform/sdl/PortraitViewport.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlRenderer.h"

namespace {
constexpr Color kBars{24, 26, 32, 255};
constexpr Sint32 kWakeCode = 0x6770;  // an SDL_USEREVENT that only ends a sleep
}

void WindowLoop::WakeUp() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    e.user.code = kWakeCode;
    SDL_PushEvent(&e);  // thread-safe; fails harmlessly before SDL's events start
}

struct WindowLoop::Impl {
    bool videoStarted = false;
    bool gamepadsStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;  // the portrait view; kept so a frame can be shown again without redrawing
    // Software drawing goes straight into a surface of the portrait view, and only the pixels
    // a frame changed are copied to the window: no texture upload and no full-window present.
    bool direct = false;
    SDL_Surface* frameSurface = nullptr;
    ViewportRect view;
    std::unique_ptr<SdlRenderer> draw;
    SdlEventTranslator translator;
    std::vector<InputEvent> pending;
    const std::function<void()>* onPress = nullptr;  // the owner's hook
    bool exposed = false;
    bool minimized = false;
    Uint64 lastTick = 0;
    Uint64 stepDeadline = 0;  // when the scripted frame being played is due to end

    ~Impl() {
        draw.reset();
        if (frame) SDL_DestroyTexture(frame);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (frameSurface) SDL_FreeSurface(frameSurface);
        if (window) SDL_DestroyWindow(window);
        translator.CloseGamepads();
        if (gamepadsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }

    // Recomputes the view after the window changed size; true when the view's size changed.
    bool Layout() {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        if (direct) return LayoutDirect(ww, wh);
        // While the frame texture is the target, SDL reports the texture's size instead.
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_GetRendererOutputSize(renderer, &dw, &dh);
        SDL_SetRenderTarget(renderer, frame);
        ViewportRect v = PortraitViewport(dw, dh);
        translator.SetGeometry(ww, wh, dw, dh, v);
        bool resized = !frame || v.w != view.w || v.h != view.h;
        view = v;
        if (resized) {
            if (frame) SDL_DestroyTexture(frame);
            frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, v.w, v.h);
            if (!frame) Log::Error(std::string("Cannot make the frame texture: ") + SDL_GetError());
            SDL_SetRenderTarget(renderer, frame);
            Vector2 size{static_cast<float>(v.w), static_cast<float>(v.h)};
            draw->SetOutputSize(size);
            draw->MarkFrameLost();
            Device::SetScreenSize(size);
            Node::MarkDirty();
        }
        exposed = true;
        return resized;
    }

    bool LayoutDirect(int ww, int wh) {
        SDL_Surface* win = SDL_GetWindowSurface(window);  // a new one after every resize
        if (!win) {
            Log::Error(std::string("Cannot get the window surface: ") + SDL_GetError());
            return false;
        }
        ViewportRect v = PortraitViewport(win->w, win->h);
        translator.SetGeometry(ww, wh, win->w, win->h, v);
        bool resized = !frameSurface || v.w != view.w || v.h != view.h;
        view = v;
        if (resized) {
            // A new surface needs a renderer of its own, and the caches hold pictures for it.
            draw.reset();
            if (renderer) SDL_DestroyRenderer(renderer);
            if (frameSurface) SDL_FreeSurface(frameSurface);
            renderer = nullptr;
            frameSurface = SDL_CreateRGBSurfaceWithFormat(0, v.w, v.h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (frameSurface) renderer = SDL_CreateSoftwareRenderer(frameSurface);
            if (!renderer) {
                Log::Error(std::string("Cannot make the frame surface: ") + SDL_GetError());
                return false;
            }
            Vector2 size{static_cast<float>(v.w), static_cast<float>(v.h)};
            draw = std::make_unique<SdlRenderer>(renderer, size, [this] { Show(); });
            draw->SetDirectTarget(frameSurface);
            Device::SetScreenSize(size);
            Node::MarkDirty();
        }
        exposed = true;
        return resized;
    }

    // Copies the part of the frame that changed (all of it after an expose) to the window.
    void ShowDirect() {
        SDL_Surface* win = SDL_GetWindowSurface(window);
        if (!win || !frameSurface) return;
        if (exposed) {
            SDL_FillRect(win, nullptr, SDL_MapRGB(win->format, kBars.r, kBars.g, kBars.b));
            SDL_Rect to{view.x, view.y, view.w, view.h};
            SDL_BlitSurface(frameSurface, nullptr, win, &to);
            SDL_UpdateWindowSurface(window);
            exposed = false;
            draw->TakePresentDamage();
            return;
        }
        auto damage = draw->TakePresentDamage();
        if (!damage) return;
        SDL_Rect from = *damage;
        SDL_Rect to{view.x + from.x, view.y + from.y, from.w, from.h};
        SDL_BlitSurface(frameSurface, &from, win, &to);
        SDL_UpdateWindowSurfaceRects(window, &to, 1);
    }

    // Shows the last finished frame centred in the window, bars around it.
    void Show() {
        if (direct) return ShowDirect();
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, kBars.a);
        SDL_RenderClear(renderer);
        SDL_Rect dst{view.x, view.y, view.w, view.h};
        if (frame) SDL_RenderCopy(renderer, frame, nullptr, &dst);
        SDL_RenderPresent(renderer);
        SDL_SetRenderTarget(renderer, frame);
        exposed = false;
    }

    void Handle(const SDL_Event& e, std::vector<InputEvent>& out, bool pointerInput) {
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (Layout()) {
                        InputEvent ev{};
                        ev.type = InputEvent::Type::Resize;
                        ev.size = {static_cast<float>(view.w), static_cast<float>(view.h)};
                        out.push_back(ev);
                    }
                    break;
                case SDL_WINDOWEVENT_EXPOSED: exposed = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimized = false; exposed = true; break;
                default: break;
            }
        } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            Node::MarkDirty();  // the frame texture's content is gone
            if (draw) draw->MarkFrameLost();
        }
        size_t before = out.size();
        translator.Translate(e, out);
        if (*onPress && std::any_of(out.begin() + static_cast<long>(before), out.end(), [](const InputEvent& ev) {
                return ev.type == InputEvent::Type::Down || ev.type == InputEvent::Type::Key;
            }))
            (*onPress)();
        if (!pointerInput) {
            out.erase(std::remove_if(out.begin() + static_cast<long>(before), out.end(),
                                     [](const InputEvent& ev) {
                                         return ev.type == InputEvent::Type::Down || ev.type == InputEvent::Type::Move ||
                                                ev.type == InputEvent::Type::Up || ev.type == InputEvent::Type::Wheel;
                                     }),
                      out.end());
        }
    }

    std::vector<InputEvent> Poll(bool pointerInput) {
        std::vector<InputEvent> out = std::move(pending);
        pending.clear();
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e, out, pointerInput);
        return out;
    }

    // Gamepads are welcome, not needed: they start after the first frames are shown, off the
    // way to them (finding them reads the system's input devices; the frames before open the
    // sound and the haptics); pads already plugged in arrive as added devices then.
    bool gamepadsTried = false;
    int framesBeforeGamepads = 3;
    void StartGamepads() {
        if (gamepadsTried || --framesBeforeGamepads > 0) return;
        gamepadsTried = true;
        gamepadsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }

    // Typed text only while a text field is being edited: on a phone, starting it brings up
    // the on-screen keyboard.
    void SyncTextInput() {
        const bool want = Input::TextInputOn();
        if (want == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (want) SDL_StartTextInput();
        else SDL_StopTextInput();
    }

    // One frame: draws only when something changed or animates.
    void Frame(World& world, float dt, const std::vector<InputEvent>& input) {
        world.BeginFrame(dt);
        world.DispatchInput(input);
        world.UpdatePhase();
        SyncTextInput();
        if (!minimized && (world.NeedsRedraw() || world.Animating())) {
            world.Render(*draw);  // presents through Show()
        } else if (exposed && !minimized) {
            Show();
        }
        world.EndFrame();
        StartGamepads();
    }

    // The time left before the frame's deadline goes to pictures a cover hides (the menu under
    // the start-up cover), leaving a margin for the one that may be started last. True while
    // some are left.
    bool warming = false;
    void Warm(World& world, Uint64 deadline) {
        const Uint64 margin = SDL_GetPerformanceFrequency() * 4 / 1000;
        warming = world.WarmHidden(*draw, [&] { return SDL_GetPerformanceCounter() + margin < deadline; });
    }

    // Sleeps until the frame's deadline, collecting events that arrive meanwhile.
    void SleepUntil(Uint64 deadline, bool pointerInput) {
        const Uint64 freq = SDL_GetPerformanceFrequency();
        while (true) {
            Uint64 now = SDL_GetPerformanceCounter();
            if (now >= deadline) return;
            int ms = static_cast<int>((deadline - now) * 1000 / freq);
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, std::max(ms, 1))) Handle(e, pending, pointerInput);
        }
    }


    // While nothing is due: blocks until the first event, or until `seconds` have passed.
    void SleepIdle(double seconds, bool pointerInput) {
        SDL_Event e;
        int got = 0;
        if (seconds == std::numeric_limits<double>::infinity()) {
            got = SDL_WaitEvent(&e);
        } else {
            // SDL wakes on the millisecond at best; a little early costs one more short wait.
            got = SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::min(seconds, 3600.0) * 1000)));
        }
        if (got) Handle(e, pending, pointerInput);
        while (SDL_PollEvent(&e)) Handle(e, pending, pointerInput);
    }

    Uint64 FramePeriod() const {
        int fps = Device::targetFrameRate > 0 ? Device::targetFrameRate : 60;
        return SDL_GetPerformanceFrequency() / static_cast<Uint64>(fps);
    }
};

WindowLoop::WindowLoop() : impl_(std::make_unique<Impl>()) { impl_->onPress = &onPress; }
WindowLoop::~WindowLoop() = default;

void WindowLoop::SetTitle(const std::string& title) {
    if (impl_->window) SDL_SetWindowTitle(impl_->window, title.c_str());
}

bool WindowLoop::IsSoftwareGl(const std::string& glRenderer) {
    std::string lower;
    for (char c : glRenderer) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

namespace {
// The GL_RENDERER string of the context an OpenGL SDL_Renderer made current; empty for others.
std::string GlRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (std::string(info.name).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
}  // namespace


bool WindowLoop::Open(Vector2 size, const std::string& title, std::string* error, RendererChoice choice) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return false;
    };
    // Before SDL's video starts here: the probe's child must not share this process's display.
    std::optional<std::string> probed;
    const bool gpu = choice != RendererChoice::Automatic || GlProbe::GpuDevicePresent();
    if (choice == RendererChoice::Automatic && gpu) probed = GlProbe::RendererString();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return fail("SDL video");
    impl_->videoStarted = true;
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    Log::Info("Video driver: " + driver);
    // With no display SDL falls back to drivers that show nothing; only take them when asked for.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        if (error) *error = "no display: SDL could only start the " + driver + " video driver";
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the loop paces itself and sleeps
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Impl& m = *impl_;
    m.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m.window) return fail("SDL window");
    SDL_SetWindowMinimumSize(m.window, 180, 320);
    SDL_StopTextInput();  // desktop SDL starts with typing on; a text field turns it on when needed
    std::string why;
    if (choice == RendererChoice::Software) {
        why = "asked for on the command line";
    } else if (!gpu) {
        why = "no GPU device on this machine (/dev/dri, /dev/nvidia*), so its OpenGL could only be a software rasterizer";
    } else if (probed && IsSoftwareGl(*probed)) {
        // The GL driver is itself a CPU rasterizer: SDL's software renderer does the same work
        // without the driver's per-frame overhead and its tens of megabytes.
        why = "the only OpenGL is a software rasterizer (" + *probed + ")";
    } else {
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        const std::string gl = m.renderer ? GlRendererString(m.renderer) : "";
        if (!m.renderer) {
            why = std::string("no accelerated renderer (") + SDL_GetError() + ")";
        } else if (choice == RendererChoice::Accelerated) {
            why = "asked for on the command line" + (gl.empty() ? "" : "; OpenGL: " + gl);
        } else if (IsSoftwareGl(gl)) {  // the probe could not tell
            why = "the only OpenGL is a software rasterizer (" + gl + ")";
            SDL_DestroyRenderer(m.renderer);
            m.renderer = nullptr;
        } else {
            why = gl.empty() ? "the default" : "OpenGL: " + gl;
        }
    }
    if (!m.renderer) {
        // Otherwise SDL shows the window's surface through an OpenGL texture of its own, which
        // brings back the GL driver this renderer is meant to avoid.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m.direct = true;
        Log::Info("Renderer: software, " + why);
        if (!m.Layout()) return fail("SDL software frame");
    } else {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(m.renderer, &info);
        Log::Info(std::string("Renderer: ") + info.name + ", " + why);
        m.draw = std::make_unique<SdlRenderer>(m.renderer, size, [&m] { m.Show(); });
        m.Layout();
    }
    m.lastTick = SDL_GetPerformanceCounter();
    return true;
}

RenderBackend& WindowLoop::Backend() { return *impl_->draw; }
Vector2 WindowLoop::ViewSize() const { return impl_->draw->OutputSize(); }

int WindowLoop::Run(World& world) {
    Impl& m = *impl_;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    m.lastTick = SDL_GetPerformanceCounter();
    MainThread::SetWakeUp(&WindowLoop::WakeUp);
    bool asleep = false;
    while (!world.QuitRequested()) {
        Uint64 start = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(start - m.lastTick) / static_cast<double>(freq);
        m.lastTick = start;
        Time::realtimeSinceStartup += elapsed;
        float dt = static_cast<float>(std::min(elapsed, 0.1));
        // Time asleep counts in full, so timed waits end on time; a frame's own step stays capped.
        if (asleep) World::PassIdleTime(elapsed - dt);
        auto input = m.Poll(true);
        m.Frame(world, dt, input);
        if (onFrame) onFrame();
        m.Warm(world, start + m.FramePeriod());
        m.SleepUntil(start + m.FramePeriod(), true);
        asleep = false;
        double due = world.SecondsUntilDue();
        if (secondsUntilDue) due = std::min(due, secondsUntilDue());
        if (due > 0 && !m.warming && m.pending.empty() && !world.QuitRequested()) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(freq);
            m.SleepIdle(due - spent, true);
            asleep = true;
        }
    }
    MainThread::SetWakeUp({});
    return 0;
}

void WindowLoop::Step(World& world, const std::vector<InputEvent>& input) {
    Impl& m = *impl_;
    Uint64 start = SDL_GetPerformanceCounter();
    // Paced against the last frame's deadline, not this frame's start, so what the script does
    // between frames does not stretch its game time; a script that fell behind starts afresh.
    const Uint64 period = SDL_GetPerformanceFrequency() / 60;
    if (m.stepDeadline == 0 || start > m.stepDeadline + period) m.stepDeadline = start;
    m.stepDeadline += period;
    auto events = m.Poll(false);
    events.insert(events.end(), input.begin(), input.end());
    Time::realtimeSinceStartup += 1.0 / 60;
    m.Frame(world, 1.0f / 60, events);
    if (onFrame) onFrame();
    m.Warm(world, m.stepDeadline);
    m.SleepUntil(m.stepDeadline, false);
}

void WindowLoop::Resize(Vector2 size) {
    if (impl_->window) SDL_SetWindowSize(impl_->window, static_cast<int>(size.x), static_cast<int>(size.y));
}

bool WindowLoop::Screenshot(World& world, const std::string& path) {
    world.Render(*impl_->draw);
    return impl_->draw->SavePng(path);
}
