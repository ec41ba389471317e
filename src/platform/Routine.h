#pragma once
// Frame-loop routines as C++20 coroutines. A routine belongs to a component: it starts at once,
// runs to its first wait, resumes in the frame loop and ends with its component.
//
//   Routine Blink() { co_await WaitSeconds{0.25f}; ... co_await NextFrame{}; ... }
//   StartRoutine(Blink());
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Until, Routine };

struct RoutineState {
    bool done = false;
    bool stopped = false;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;               // game time for Seconds
        long frame = 0;                 // frame in which the wait began
        std::function<bool()> predicate;
        std::shared_ptr<RoutineState> awaited;  // child routine being waited for
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine starts it (as a routine of the same owner) and waits until it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    void Reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

// Handle to a started routine: lets the starter stop it or ask whether it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool Done() const { return !state_ || state_->done || state_->stopped; }
    void Stop() { if (state_) state_->stopped = true; }
    bool Valid() const { return state_ != nullptr; }

private:
    std::shared_ptr<RoutineState> state_;
};

// --- awaitables ---
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
// Game time in seconds.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitMilliseconds {
    int milliseconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
// Checked once per frame in the update phase, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

class Component;

// The scheduler the frame loop drives; one per World.
class RoutineRunner {
public:
    ~RoutineRunner();
    std::shared_ptr<RoutineState> Start(Routine routine, Component* owner);
    void RunUpdatePhase();      // next-frame, seconds, until and child waits
    void RunEndOfFramePhase();  // end-of-frame waits
    void StopOwnedBy(const Component* owner);
    void StopAll();
    size_t Count() const { return entries_.size(); }
    // Game time at which the next routine can resume: now when one waits for a frame or
    // polls a condition, infinity when none waits. The window loop sleeps until then.
    double NextDue() const;

private:
    struct Entry {
        Routine::Handle h;
        std::weak_ptr<const void> ownerLife;
        const Component* owner;
        bool owned;
    };
    bool Ready(const Entry& e, bool endOfFrame) const;
    void Step(size_t index);
    void Prune();
    std::vector<Entry> entries_;
    int depth_ = 0;
};
