#pragma once
// The main thread's loop pass: everything that completes elsewhere (network transfers, sound channels,
// message boxes) reaches the game here, between frames, on the one thread that runs the game.
//
// Each pass first runs the pollers (for example the HTTP client's transfer check), then the callbacks
// posted before the pass began; callbacks posted during the pass wait for the next one.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace rt {

class MainLoop {
public:
    using Task = std::function<void()>;
    using PollerId = std::uint64_t;

    static MainLoop& instance();

    // Thread-safe: queues a task for the next pass.
    void post(Task task);

    // Main thread only: a function run once every pass until removed.
    PollerId addPoller(Task poller);
    void removePoller(PollerId id);

    // Runs one pass. Called by the host between frames.
    void runPass();

    // Drops every pending task and poller (test isolation).
    void reset();

private:
    struct Poller {
        PollerId id;
        Task run;
    };

    std::mutex mutex_;
    std::vector<Task> pending_;
    std::vector<Poller> pollers_;
    PollerId nextPollerId_ = 1;
};

}  // namespace rt
