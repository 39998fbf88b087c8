#pragma once
// The game's music: a cheerful loop of 16 bars at 100 beats a minute (38.4 s) for bells, plucked
// arpeggios, pad, bass and light percussion. Whatever rings past the loop's end is folded back onto
// its start and the last bar is played as fully as the others, so that the loop's end flows into its
// start without a dip.
#include "Signal.h"

namespace soundgen {

struct Stereo {
    Samples left;
    Samples right;
};

Stereo makeMusic();

}  // namespace soundgen
