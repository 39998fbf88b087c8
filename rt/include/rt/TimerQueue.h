#pragma once
// The main thread's queue of timed callbacks, on which Timer and setTimeout are built.
//
// The host runs runDue() once per loop pass, between frames. It fires every entry that is due at the
// time it starts, in order of due time (entries due at the same time in the order they were
// scheduled). Each entry fires once: a repeating timer schedules its next tick as a new entry, which
// waits for the next pass even when it is already due, so no timer fires twice in one pass.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace rt {

class TimerQueue {
public:
    using EntryId = std::uint64_t;
    using Task = std::function<void()>;

    static TimerQueue& instance();

    // Ids start at 1, so 0 can mean "none".
    EntryId schedule(std::int64_t dueMs, Task task);
    // Returns whether the entry was still waiting.
    bool cancel(EntryId id);

    // Fires the entries due now on the installed clock.
    void runDue();

    // When the earliest entry is due; none when the queue is empty.
    std::optional<std::int64_t> nextDueMs() const;
    std::size_t size() const { return tasks_.size(); }

    // Drops every entry (test isolation).
    void reset();

private:
    using Key = std::pair<std::int64_t, EntryId>;

    std::map<Key, Task> tasks_;
    std::unordered_map<EntryId, std::int64_t> dueOf_;
    EntryId nextId_ = 1;
};

}  // namespace rt
