#pragma once
// A few worker threads, shared by every renderer, that draw the bands of a frame together with the
// calling thread, and that share large filter passes the same way.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

class BandPool {
public:
    static BandPool& shared();

    explicit BandPool(int threads);
    ~BandPool();

    // Threads that work on a job, the caller's included.
    int size() const { return static_cast<int>(workers_.size()) + 1; }
    // Runs part(0) .. part(parts - 1) spread over the threads; returns when all are done. Called from
    // inside a part, it runs the parts on the calling thread.
    void run(int parts, const std::function<void(int)>& part);

    // Runs rows(begin, end) over the whole of [0, count) in a few ranges spread over the threads when
    // the work is large (count x costPerRow, in pixels), else in one range here. Each range is the same
    // whatever the threads, so the result does not depend on them.
    void runRows(int count, long costPerRow, const std::function<void(int, int)>& rows);
    // From now on the calling thread runs its jobs itself: a thread that works behind the frames
    // leaves the pool to the frames.
    static void keepJobsOnThisThread();

private:
    void work();
    bool takePart(std::unique_lock<std::mutex>& lock);

    std::mutex runMutex_;  // one job at a time
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    int parts_ = 0;
    int next_ = 0;
    int finished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace rt
