#pragma once
// One background thread that reads and decodes pictures in the order asked, so that no frame waits
// for a decode. A job posts its result to the main loop itself.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace rt {

class PictureWorker {
public:
    using Job = std::function<void()>;

    static PictureWorker& instance();

    void run(Job job);

private:
    PictureWorker();
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread thread_;  // last: it stops and joins before the queue goes (a waiting thread wakes on the stop)
};

}  // namespace rt
