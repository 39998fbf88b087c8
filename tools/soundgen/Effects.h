#pragma once
// The game's seven sound effects, each named after its sound class (the WAV file's name).
#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

struct Effect {
    std::string name;
    Samples samples;
};

std::vector<Effect> makeEffects();

}  // namespace soundgen
