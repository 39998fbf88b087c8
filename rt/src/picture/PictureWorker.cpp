#include "picture/PictureWorker.h"

#include "rt/MainLoop.h"

namespace rt {

PictureWorker& PictureWorker::instance() {
    // The jobs post to the main loop, so the loop must outlive the worker: made first, it goes last.
    MainLoop::instance();
    static PictureWorker worker;
    return worker;
}

PictureWorker::PictureWorker() : thread_([this](const std::stop_token& stop) { work(stop); }) {}

void PictureWorker::run(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PictureWorker::work(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace rt
