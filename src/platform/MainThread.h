#pragma once
// Hands work to the main thread. SDK layers whose callbacks may come from a worker thread post
// them here; the frame loop drains the queue once per frame in the update phase (MainThreadPump),
// so game code only ever runs on the main thread. Also runs work after a delay of game time.
#include <functional>

class MainThread {
public:
    // Any thread: runs `fn` on the main thread during the next drain.
    static void Post(std::function<void()> fn);
    // Main thread: runs `fn` in the first drain at which `seconds` of game time have passed.
    static void After(float seconds, std::function<void()> fn);
    // Main thread, once per frame: runs what is due. Work posted while draining waits for the
    // next drain, so a callback that posts again cannot keep the frame from ending.
    static void Drain();
    // Game time of the next drain with work to do: now when work was posted, infinity when
    // nothing waits. The window loop sleeps until then.
    static double NextDue();
    // Called from the posting thread after each Post, so a sleeping frame loop wakes up.
    static void SetWakeUp(std::function<void()> wake);
    // Number of posted and timed items still waiting.
    static size_t Pending();
    // Drops everything waiting (tests, shutdown).
    static void Reset();
};
