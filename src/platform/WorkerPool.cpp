#include "platform/WorkerPool.h"

#include <sched.h>

#include <algorithm>

WorkerPool::WorkerPool(size_t workers) {
    threads_.reserve(workers);
    for (size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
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
        return cores > 1 ? std::min<size_t>(cores - 1, 7) : 0;
    }());
    return pool;
}

void WorkerPool::Run(size_t parts, const std::function<void(size_t)>& part) {
    if (parts == 0) return;
    if (threads_.empty() || parts == 1) {
        for (size_t i = 0; i < parts; ++i) part(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        part_ = &part;
        parts_ = parts;
        next_ = 0;
        finished_ = 0;
        ++job_;
    }
    wake_.notify_all();
    TakeParts();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ == parts_; });
    part_ = nullptr;
}

void WorkerPool::TakeParts() {
    std::unique_lock lock(mutex_);
    while (part_ && next_ < parts_) {
        const size_t i = next_++;
        const std::function<void(size_t)>& part = *part_;
        lock.unlock();
        part(i);
        lock.lock();
        if (++finished_ == parts_) done_.notify_one();
    }
}

void WorkerPool::Work() {
    unsigned long seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
        if (stopping_) return;
        seen = job_;
        lock.unlock();
        TakeParts();
        lock.lock();
    }
}
