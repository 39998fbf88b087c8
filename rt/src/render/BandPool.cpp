#include "render/BandPool.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {
// Set while this thread runs a part of a job: a job started from inside one runs here.
thread_local bool insideJob = false;

struct InsideJob {
    bool was = std::exchange(insideJob, true);
    ~InsideJob() { insideJob = was; }
};
}  // namespace

BandPool& BandPool::shared() {
    // Beyond four bands the frame is memory-bound and other work on the machine suffers.
    constexpr int mostThreads = 4;
    static BandPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostThreads));
    return pool;
}

BandPool::BandPool(int threads) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

BandPool::~BandPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

// Runs the next part of the current job, if any, with the lock released meanwhile.
bool BandPool::takePart(std::unique_lock<std::mutex>& lock) {
    if (!job_ || next_ >= parts_) return false;
    int part = next_++;
    const auto* job = job_;
    lock.unlock();
    {
        InsideJob inside;
        (*job)(part);
    }
    lock.lock();
    if (++finished_ == parts_) done_.notify_all();
    return true;
}

void BandPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || (job_ && next_ < parts_); });
        if (stopping_) return;
        while (takePart(lock)) {
        }
    }
}

void BandPool::run(int parts, const std::function<void(int)>& part) {
    if (insideJob) {
        for (int i = 0; i < parts; ++i) part(i);
        return;
    }
    std::lock_guard single(runMutex_);
    std::unique_lock lock(mutex_);
    job_ = &part;
    parts_ = parts;
    next_ = finished_ = 0;
    wake_.notify_all();
    while (takePart(lock)) {
    }
    done_.wait(lock, [this] { return finished_ == parts_; });
    job_ = nullptr;
}

void BandPool::keepJobsOnThisThread() { insideJob = true; }

void BandPool::runRows(int count, long costPerRow, const std::function<void(int, int)>& rows) {
    // Waking the threads costs about what a few hundred thousand pixels of a filter pass take.
    constexpr long fewestPixelsShared = 256 * 1024;
    constexpr int rangesPerThread = 2;
    if (count <= 0) return;
    if (long(count) * costPerRow < fewestPixelsShared || size() == 1) {
        rows(0, count);
        return;
    }
    int ranges = std::min(count, rangesPerThread * size());
    run(ranges, [&](int range) { rows(count * range / ranges, count * (range + 1) / ranges); });
}

}  // namespace rt
