/*
 * Keeps two queues under one mutex, work for the next drain and work due at a game time, and runs
 * both from the frame loop. Post() and After() fill them, Drain() takes out what is due, and
 * NextDue() tells a sleeping loop how long it may rest.
 */
#include "platform/MainThread.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <vector>

#include "platform/Time.h"

namespace {
struct Timed {
    double due;
    long postedFrame;
    std::function<void()> fn;
};
std::mutex g_mutex;
std::vector<std::function<void()>> g_posted;
std::vector<Timed> g_timed;
std::function<void()> g_wake;
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::function<void()> wake;
    {
        std::lock_guard lock(g_mutex);
        g_posted.push_back(std::move(fn));
        wake = g_wake;
    }
    // Called outside the lock, so a hook that calls back into MainThread does not deadlock on the
    // non-recursive mutex.
    if (wake) wake();
}

void MainThread::SetWakeUp(std::function<void()> wake) {
    std::lock_guard lock(g_mutex);
    g_wake = std::move(wake);
}

double MainThread::NextDue() {
    std::lock_guard lock(g_mutex);
    if (!g_posted.empty()) return Time::timeAsDouble;
    double due = std::numeric_limits<double>::infinity();
    // Timed work runs no earlier than the frame after it was scheduled.
    for (const Timed& t : g_timed) due = std::min(due, t.postedFrame >= Time::frameCount ? Time::timeAsDouble : t.due);
    return due;
}

void MainThread::After(float seconds, std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_timed.push_back({Time::timeAsDouble + seconds, Time::frameCount, std::move(fn)});
}

void MainThread::Drain() {
    std::vector<std::function<void()>> run;
    {
        std::lock_guard lock(g_mutex);
        run.swap(g_posted);
        // Timed work counts from the frame after it was scheduled, like a routine's wait.
        for (auto it = g_timed.begin(); it != g_timed.end();) {
            // After(0.5) at time 10 in frame 100 is due at 10.5: frame 101 at 10.2 keeps it, the
            // first frame at 10.5 runs it. The small tolerance absorbs rounding.
            if (Time::frameCount > it->postedFrame && Time::timeAsDouble + 1e-6 >= it->due) {
                run.push_back(std::move(it->fn));
                it = g_timed.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Runs unlocked so that callbacks may post again; posted work comes first, then timed work in
    // the order it was scheduled, not by due time.
    for (auto& fn : run)
        if (fn) fn();
}

size_t MainThread::Pending() {
    std::lock_guard lock(g_mutex);
    return g_posted.size() + g_timed.size();
}

void MainThread::Reset() {
    std::lock_guard lock(g_mutex);
    g_posted.clear();
    g_timed.clear();
}
