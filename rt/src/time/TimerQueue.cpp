#include "rt/TimerQueue.h"

#include <vector>

#include "rt/Clock.h"

namespace rt {

TimerQueue& TimerQueue::instance() {
    static TimerQueue queue;
    return queue;
}

TimerQueue::EntryId TimerQueue::schedule(std::int64_t dueMs, Task task) {
    EntryId id = nextId_++;
    tasks_.emplace(Key{dueMs, id}, std::move(task));
    dueOf_.emplace(id, dueMs);
    return id;
}

bool TimerQueue::cancel(EntryId id) {
    auto found = dueOf_.find(id);
    if (found == dueOf_.end()) return false;
    tasks_.erase(Key{found->second, id});
    dueOf_.erase(found);
    return true;
}

void TimerQueue::runDue() {
    // The due entries as they stand now: what they schedule waits for the next pass.
    std::int64_t now = getTimer();
    std::vector<Key> due;
    for (auto it = tasks_.begin(); it != tasks_.end() && it->first.first <= now; ++it) due.push_back(it->first);
    for (const Key& key : due) {
        auto node = tasks_.extract(key);
        if (node.empty()) continue;  // cancelled by an entry that fired before it
        dueOf_.erase(key.second);
        node.mapped()();
    }
}

std::optional<std::int64_t> TimerQueue::nextDueMs() const {
    if (tasks_.empty()) return std::nullopt;
    return tasks_.begin()->first.first;
}

void TimerQueue::reset() {
    tasks_.clear();
    dueOf_.clear();
}

}  // namespace rt
