/*
 * Shares out the numbered parts of one job between worker threads and whoever waits for it. Start
 * publishes a job under the mutex and wakes the workers; they and Wait both draw part numbers
 * through TakeParts until none are left. Tickets only grow, so doneJob_ >= ticket also holds for
 * older jobs.
 */
#include "platform/WorkerPool.h"

#include <sched.h>

#include <algorithm>

WorkerPool::WorkerPool(size_t workers) {
    threads_.reserve(workers);
    for (size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    Wait(job_);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool([] {
        // The cores this process may run on, which a container or taskset may limit.
        size_t cores = std::thread::hardware_concurrency();
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<size_t>(CPU_COUNT(&set));
        // One core is left to the caller: 4 cores give 3 workers, 16 give 7, and 1 gives none.
        return cores > 1 ? std::min<size_t>(cores - 1, 7) : 0;
    }());
    return pool;
}

void WorkerPool::Run(size_t parts, const std::function<void(size_t)>& part) {
    if (parts == 0) return;
    if (threads_.empty() || parts == 1) {
        Wait(job_);  // one job at a time
        for (size_t i = 0; i < parts; ++i) part(i);
        return;
    }
    Wait(Start(parts, part));
}

WorkerPool::Ticket WorkerPool::Start(size_t parts, std::function<void(size_t)> part) {
    Wait(job_);
    Ticket ticket;
    {
        std::lock_guard lock(mutex_);
        part_ = std::move(part);
        parts_ = parts;
        next_ = 0;
        finished_ = 0;
        ticket = ++job_;
        // With no parts, no thread would reach the last one and mark the job done, so Wait would
        // block forever.
        if (parts == 0) doneJob_ = ticket;
    }
    if (parts > 0) wake_.notify_all();
    return ticket;
}

void WorkerPool::Wait(Ticket ticket) {
    TakeParts(ticket);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return doneJob_ >= ticket; });
}

void WorkerPool::TakeParts(Ticket job) {
    std::unique_lock lock(mutex_);
    // The job number is checked again after each part, so a worker waking late takes nothing from
    // a newer job under an old ticket.
    while (job_ == job && doneJob_ < job && next_ < parts_) {
        const size_t i = next_++;
        lock.unlock();
        part_(i);  // replaced only by the next Start, which waits for this job to finish
        lock.lock();
        if (++finished_ == parts_) {
            doneJob_ = job;
            done_.notify_all();
        }
    }
}

void WorkerPool::Work() {
    // Matches the initial job_, so a thread that gets going after the first Start still sees that
    // job.
    Ticket seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
        if (stopping_) return;
        seen = job_;
        lock.unlock();
        TakeParts(seen);
        lock.lock();
    }
}
