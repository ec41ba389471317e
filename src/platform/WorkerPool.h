#pragma once
// A few threads made once that run the parts of one job side by side while the caller waits
// and takes parts itself. Only the job's own function runs there; it must touch nothing the
// main thread or another part touches. With one core, or a job of one part, everything runs
// on the caller's thread.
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
    // all have returned. Not reentrant: one job at a time, from one thread.
    void Run(size_t parts, const std::function<void(size_t)>& part);

    size_t Workers() const { return threads_.size(); }

    // The process's pool for reading files: one thread fewer than the cores it may use, at
    // most seven.
    static WorkerPool& Shared();

private:
    void Work();
    void TakeParts();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(size_t)>* part_ = nullptr;
    size_t parts_ = 0;
    size_t next_ = 0;      // the next part to hand out
    size_t finished_ = 0;  // parts returned
    unsigned long job_ = 0;
    bool stopping_ = false;
};
