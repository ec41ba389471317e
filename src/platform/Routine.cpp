/*
 * Runs coroutines from the frame loop. Start takes over a coroutine's frame and steps it to its
 * first co_await, whose await_suspend records in the promise what it waits for. From then on the
 * two phase methods ask Ready about the entries and Step those whose wait is over. Stopping only
 * sets a flag in the shared RoutineState; Prune destroys the frames, and only while no routine is
 * running.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to get at the message. The routine then counts as finished, so a parent
        // awaiting it carries on as after a normal end.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed");
    }
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    // The child runs under the same owner as the parent; find it through the world's runner.
    auto state = h_.promise().state;
    // Start takes the handle out of this object, so the state was copied first to tell afterwards
    // whether the child has ended.
    World::Current().Routines().Start(std::move(*this), World::Current().RunningOwner());
    if (state->done) return false;  // finished without waiting: carry on at once
    auto& p = parent.promise();
    p.wait = WaitKind::Routine;
    p.awaited = state;
    return true;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().wait = WaitKind::NextFrame;
    // Ready asks for a later frame than this one, so a routine started earlier in a frame is not
    // resumed by that frame's update phase.
    h.promise().frame = Time::frameCount;
}
void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().wait = WaitKind::EndOfFrame;
    h.promise().frame = Time::frameCount;
}
void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().wait = WaitKind::Seconds;
    h.promise().until = Time::timeAsDouble + seconds;
    h.promise().frame = Time::frameCount;
}
void WaitMilliseconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().wait = WaitKind::Seconds;
    // Dividing by a double keeps the fraction: 250 gives 0.25, where integer division would give
    // 0.
    h.promise().until = Time::timeAsDouble + milliseconds / 1000.0;
    h.promise().frame = Time::frameCount;
}
void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    h.promise().wait = WaitKind::Until;
    h.promise().predicate = predicate;
    h.promise().frame = Time::frameCount;
}

RoutineRunner::~RoutineRunner() {
    // Prune returns at once while depth_ is above zero, which would leave the frames undestroyed
    // here.
    depth_ = 0;
    StopAll();
}


std::shared_ptr<RoutineState> RoutineRunner::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return std::make_shared<RoutineState>(RoutineState{true, false});
    auto h = routine.Release();
    auto state = h.promise().state;
    // The entry owns the frame from here until Prune. `owned` tells a routine without an owner
    // from one whose owner has died, as ownerLife is expired in both cases.
    entries_.push_back(Entry{h, owner ? owner->Life() : std::weak_ptr<const void>{}, owner, owner != nullptr});
    Step(entries_.size() - 1);
    return state;
}

bool RoutineRunner::Ready(const Entry& e, bool endOfFrame) const {
    auto& p = e.h.promise();
    // There is no frame check, so a wait begun in the update phase ends in the same frame's end
    // phase.
    if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
    switch (p.wait) {
        case WaitKind::NextFrame: return Time::frameCount > p.frame;
        // The tolerance absorbs rounding: fifteen steps of 1/60 s may add up to slightly less than
        // 0.25.
        case WaitKind::Seconds: return Time::frameCount > p.frame && Time::timeAsDouble + 1e-6 >= p.until;
        case WaitKind::Until: return Time::frameCount > p.frame && p.predicate && p.predicate();
        // A parent stands before its child in entries_, so when the child finishes on its own turn
        // the parent resumes in the next update phase.
        case WaitKind::Routine: return !p.awaited || p.awaited->done || p.awaited->stopped;
        default: return false;
    }
}

void RoutineRunner::Step(size_t index) {
    // Copied because the resumed routine may start others, and the push_back can reallocate
    // entries_.
    Entry e = entries_[index];
    auto& p = e.h.promise();
    // Cleared before resuming, since the routine sets its next wait during resume().
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    World& world = World::Current();
    const Component* previous = world.RunningOwner();
    world.SetRunningOwner(const_cast<Component*>(e.owner));
    // Above zero, this holds Prune back, so the running frame is not destroyed under itself and
    // indices stay valid. It nests when a routine starts another.
    ++depth_;
    e.h.resume();
    --depth_;
    world.SetRunningOwner(const_cast<Component*>(previous));
    if (e.h.done()) p.state->done = true;
}

double RoutineRunner::NextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (!e.h || e.h.done()) continue;
        const auto& p = e.h.promise();
        if (p.state->stopped || (e.owned && e.ownerLife.expired())) continue;
        switch (p.wait) {
            case WaitKind::Seconds: due = std::min(due, p.until); break;
            case WaitKind::Routine: break;  // the awaited routine is an entry of its own
            default: return Time::timeAsDouble;
        }
    }
    return due;
}

void RoutineRunner::RunUpdatePhase() {
    // Taken before the loop: routines started during it have already run to their first wait and
    // get their turn in a later phase.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.h || e.h.done()) continue;
        auto& p = e.h.promise();
        if (p.state->stopped || (e.owned && e.ownerLife.expired())) continue;
        if (Ready(e, false)) Step(i);
    }
    Prune();
}

void RoutineRunner::RunEndOfFramePhase() {
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.h || e.h.done()) continue;
        auto& p = e.h.promise();
        if (p.state->stopped || (e.owned && e.ownerLife.expired())) continue;
        if (Ready(e, true)) Step(i);
    }
    Prune();
}

void RoutineRunner::Prune() {
    if (depth_ > 0) return;
    std::vector<Entry> keep;
    std::vector<Routine::Handle> dead;
    keep.reserve(entries_.size());
    for (auto& e : entries_) {
        auto& p = e.h.promise();
        bool gone = e.h.done() || p.state->stopped || (e.owned && e.ownerLife.expired());
        if (gone) {
            p.state->done = p.state->done || e.h.done();
            // A dead owner is reported as a stop, so RoutineHandle::Done() turns true.
            if (!e.h.done()) p.state->stopped = true;
            dead.push_back(e.h);
        } else {
            keep.push_back(e);
        }
    }
    entries_ = std::move(keep);
    // Destroy after the list is settled: a frame's destructors may start or stop routines.
    for (auto h : dead) h.destroy();
}

// Called from inside a routine, this only marks the entries; a running one goes on to its next
// wait and is not resumed after it.
void RoutineRunner::StopOwnedBy(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.h.promise().state->stopped = true;
    Prune();
}

void RoutineRunner::StopAll() {
    for (auto& e : entries_) e.h.promise().state->stopped = true;
    Prune();
}
