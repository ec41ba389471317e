#pragma once
// A few threads made once that run the parts of one job side by side. The caller either waits
// and takes parts itself (Run), or starts the job and goes on with its own work until it needs
// the results (Start, then Wait). Only the job's own function runs there; it must touch nothing
// the main thread or another part touches while the job runs. With one core, or a job of one
// part run at once, everything runs on the caller's thread.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
public:
    // `workers` threads besides the caller's.
    explicit WorkerPool(size_t workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Calls part(i) once for every i below `parts`, on any of the threads, and returns when
    // all have returned. One job at a time, from one thread: a job started before is finished
    // first.
    void Run(size_t parts, const std::function<void(size_t)>& part);
    // Starts the same job on the workers alone and returns at once, with the ticket to Wait on.
    // Without workers the parts run in Wait.
    using Ticket = unsigned long;
    Ticket Start(size_t parts, std::function<void(size_t)> part);
    // Returns when the job of `ticket` is done, taking its parts left on the caller's thread.
    void Wait(Ticket ticket);

    size_t Workers() const { return threads_.size(); }

    // The process's pool for reading files: one thread fewer than the cores it may use, at
    // most seven.
    static WorkerPool& Shared();

private:
    void Work();
    void TakeParts(Ticket job);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::function<void(size_t)> part_;
    size_t parts_ = 0;
    size_t next_ = 0;      // the next part to hand out
    size_t finished_ = 0;  // parts returned
    Ticket job_ = 0;       // the job started last
    Ticket doneJob_ = 0;   // the last job whose parts have all returned
    bool stopping_ = false;
};
