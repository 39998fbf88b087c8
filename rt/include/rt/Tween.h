#pragma once
// A tween: moves one numeric property of a display object from a start to an end value over a
// duration, along an easing curve, as the game's platform offers it for animations.
//
// It runs on the frame event: on every frame after start() it sets the property to
// begin + (finish - begin) x ease(elapsed / duration), with the time read from the runtime clock, and
// on the frame that reaches the duration it sets the end value, stops and sends Event::COMPLETE.
// start() sets the start value at once. stop() leaves the property where it is. A tween that is
// destroyed stops.
#include <cstdint>
#include <functional>

#include "rt/EventDispatcher.h"

namespace rt {

// Maps the elapsed fraction t of a tween, 0 to 1, to the fraction of the way to go.
using Easing = double (*)(double t);

namespace easing {
inline double linear(double t) { return t; }
// Quadratic ease-out: fast at first, slowing to a stop.
inline double quadraticOut(double t) { return t * (2 - t); }
}  // namespace easing

class Tween : public EventDispatcher {
public:
    using Setter = std::function<void(double value)>;

    Tween(Setter setter, double begin, double finish, std::int64_t durationMs, Easing ease = easing::linear);
    ~Tween() override;

    void start();
    void stop();
    bool running() const { return frameListener_ != 0; }
    double finish() const { return finish_; }

private:
    void step();

    Setter setter_;
    double begin_;
    double finish_;
    std::int64_t durationMs_;
    Easing ease_;
    std::int64_t startMs_ = 0;
    ListenerId frameListener_ = 0;
};

}  // namespace rt
