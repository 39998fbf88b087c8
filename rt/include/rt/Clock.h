#pragma once
// Time as the game sees it: whole milliseconds since the program started. The clock is injected so
// that tests run on a virtual one; the desktop host installs the real one.
#include <cstdint>
#include <memory>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

// Steady wall time since construction.
class RealClock final : public Clock {
public:
    RealClock();
    std::int64_t nowMs() const override;

private:
    std::int64_t startNs_;
};

// Time that moves only when told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t startMs = 0) : nowMs_(startMs) {}
    std::int64_t nowMs() const override { return nowMs_; }
    void advance(std::int64_t ms) { nowMs_ += ms; }
    void set(std::int64_t ms) { nowMs_ = ms; }

private:
    std::int64_t nowMs_;
};

// The process-wide clock; a RealClock until one is installed.
Clock& clock();
void setClock(std::shared_ptr<Clock> clock);

// Milliseconds since start on the installed clock.
inline std::int64_t getTimer() { return clock().nowMs(); }

}  // namespace rt
