/*
 * Supplies the program's current time through one replaceable Clock; setClock swaps it, and a null
 * clock installs a fresh RealClock that starts again from zero.
 */
#include "rt/Clock.h"

#include <chrono>

namespace rt {
namespace {

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::shared_ptr<Clock>& installedClock() {
    static std::shared_ptr<Clock> instance = std::make_shared<RealClock>();
    return instance;
}

}  // namespace

RealClock::RealClock() : startNs_(steadyNs()) {}

std::int64_t RealClock::nowMs() const { return (steadyNs() - startNs_) / 1'000'000; }

// The reference is not an owning one: setClock can destroy the object behind it.
Clock& clock() { return *installedClock(); }

void setClock(std::shared_ptr<Clock> clock) { installedClock() = clock ? std::move(clock) : std::make_shared<RealClock>(); }

}  // namespace rt
