/*
 * Runs work one pass at a time: first the pollers, then the tasks posted so far. The mutex guards
 * the task queue, so post may come from another thread, while pollers are added, removed and run
 * without it and belong to the loop's own thread.
 */
#include "rt/MainLoop.h"

#include <algorithm>

namespace rt {

MainLoop& MainLoop::instance() {
    static MainLoop loop;
    return loop;
}

void MainLoop::post(Task task) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
}

MainLoop::PollerId MainLoop::addPoller(Task poller) {
    PollerId id = nextPollerId_++;
    pollers_.push_back({id, std::move(poller)});
    return id;
}

void MainLoop::removePoller(PollerId id) {
    std::erase_if(pollers_, [id](const Poller& poller) { return poller.id == id; });
}

void MainLoop::runPass() {
    // Copy the pollers: a poller may add or remove pollers while it runs.
    auto pollers = pollers_;
    for (auto& poller : pollers) {
        bool stillRegistered = std::any_of(pollers_.begin(), pollers_.end(),
                                           [&](const Poller& p) { return p.id == poller.id; });
        if (stillRegistered) poller.run();
    }
    std::vector<Task> tasks;
    {
        std::lock_guard lock(mutex_);
        // Tasks run outside the lock, so they may call post; what they add waits for the next
        // pass.
        tasks.swap(pending_);
    }
    for (auto& task : tasks) task();
}

void MainLoop::reset() {
    std::lock_guard lock(mutex_);
    pending_.clear();
    pollers_.clear();
}

}  // namespace rt
