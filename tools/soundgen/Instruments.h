#pragma once
// The voices of the effects and of the music: each call renders one note, mono, from its onset to the
// end of its tail, starting and ending at silence.
#include <vector>

#include "Noise.h"
#include "Signal.h"

namespace soundgen {

// One sine component of a struck tone: frequency as a multiple of the fundamental, amplitude, and its
// decay time as a multiple of the tone's.
struct Partial {
    double ratio;
    double amplitude;
    double decayFactor;
};

// Partials starting together after a 3 ms attack and fading exponentially; rendered until every
// partial has faded by 60 dB, or for at most maxSeconds.
Samples struck(double frequency, const std::vector<Partial>& partials, double decaySeconds, double maxSeconds = 4);

// A clear, celesta-like bell.
Samples bell(double frequency, double decaySeconds);
// A soft plucked string: six harmonics, the upper ones fading sooner.
Samples pluck(double frequency, double decaySeconds);
// A round bass note, held for `seconds`, then released.
Samples bass(double frequency, double seconds);
// A warm pad tone of three slightly detuned sines with a slow attack, held for `seconds`, then released.
Samples pad(double frequency, double seconds);
// A sine sliding exponentially from one pitch to another over glideSeconds, with a percussive
// envelope: bubbles and knocks.
Samples glide(double fromHz, double toHz, double glideSeconds, double decaySeconds);
// A soft, low drum.
Samples kick();
// A short, bright tick of noise.
Samples shaker(Noise& noise, double decaySeconds);
// Noise through a resonant filter whose centre sweeps from one frequency to another, swelling and
// fading over `seconds`.
Samples whoosh(Noise& noise, double seconds, double fromHz, double toHz);

}  // namespace soundgen
