#pragma once
// The game's music: a cheerful loop of 16 bars at 100 beats a minute (38.4 s) for bells, plucked
// arpeggios, pad, bass and light percussion. Whatever rings past the loop's end is folded back onto
// its start, so that the loop repeats seamlessly, and both ends are ramped so that a short gap between
// two plays does not click; the last beat is kept light for the same reason.
#include "Signal.h"

namespace soundgen {

struct Stereo {
    Samples left;
    Samples right;
};

Stereo makeMusic();

}  // namespace soundgen
