#pragma once
// A small Schroeder reverberator: four damped feedback combs in parallel, then two all-pass filters.
#include "Signal.h"

namespace soundgen {

struct Room {
    // Comb feedback, 0 to below 1: how long the tail rings.
    double size = 0.78;
    // High frequencies lost per echo, 0 to 1.
    double damping = 0.3;
    double tailSeconds = 1.5;
};

// The wet signal only, tailSeconds longer than the input. Each `spread` shifts the delay lengths, so
// that the left and right channels get tails that differ.
Samples reverb(const Samples& dry, const Room& room, int spread = 0);

}  // namespace soundgen
