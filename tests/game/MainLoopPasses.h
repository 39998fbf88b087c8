#pragma once
// Running the main loop from a test: a fixed number of passes, or passes until a condition holds,
// for work that finishes on other threads (sound, HTTP) and reports on the main loop.
#include <chrono>
#include <functional>
#include <thread>

#include "rt/MainLoop.h"

inline void runPasses(int passes) {
    for (int i = 0; i < passes; ++i) rt::MainLoop::instance().runPass();
}

// Runs loop passes until `done` holds, a pause between them; false when the limit passes first. A pause
// of 0 only yields the processor: a fuzz target waits on many short transfers.
inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5),
                      std::chrono::milliseconds pause = std::chrono::milliseconds(1)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        rt::MainLoop::instance().runPass();
        if (pause.count() == 0) std::this_thread::yield();
        else std::this_thread::sleep_for(pause);
    }
    return true;
}
