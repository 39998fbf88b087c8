#include "Effects.h"

#include "Instruments.h"
#include "Reverb.h"

namespace soundgen {
namespace {

// MIDI note numbers.
constexpr int C4 = 60, Eb4 = 63, G4 = 67, C5 = 72, E5 = 76, G5 = 79, C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93,
              C7 = 96, E7 = 100;

Samples withRoom(Samples dry, double wetGain, const Room& room = {}) {
    const Samples wet = reverb(dry, room);
    mixInto(dry, wet, 0, wetGain);
    return dry;
}

// At its level, its tail cut below -46 dB, ramped at both ends.
Samples finished(Samples samples, double peak) {
    normalise(samples, peak);
    trimTail(samples, 0.005);
    fadeEdges(samples, 0.001, 0.01);
    return samples;
}

// A bubble that pops upward, then two small chimes.
Samples found() {
    Samples out = glide(520, 1100, 0.07, 0.06);
    mixInto(out, bell(noteFrequency(C7), 0.12), 0.045, 0.35);
    mixInto(out, bell(noteFrequency(E7), 0.12), 0.09, 0.25);
    return finished(out, 0.7);
}

// A soft wooden knock that falls in pitch: clearly "no", never harsh. It also counts off the results
// rows, so it stays gentle.
Samples miss() {
    Samples out = glide(300, 185, 0.09, 0.055);
    Noise noise(2);
    mixInto(out, shaker(noise, 0.004), 0, 0.25);
    return finished(out, 0.6);
}

// A rising major arpeggio of bells that rings out.
Samples complete() {
    Samples dry;
    const int arpeggio[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) mixInto(dry, bell(noteFrequency(arpeggio[i]), i == 3 ? 0.55 : 0.35), 0.09 * i, 0.8);
    for (int note : {C5, E5, G5}) mixInto(dry, pad(noteFrequency(note), 0.5), 0.27, 0.12);
    mixInto(dry, bell(noteFrequency(G6), 0.3), 0.42, 0.25);
    return finished(withRoom(dry, 0.35), 0.75);
}

// Three falling plucked notes, the last one lingering.
Samples failed() {
    Samples dry;
    const int fall[] = {G4, Eb4, C4};
    for (int i = 0; i < 3; ++i) mixInto(dry, pluck(noteFrequency(fall[i]), i == 2 ? 0.45 : 0.25), 0.2 * i);
    return finished(withRoom(dry, 0.3), 0.6);
}

// A tiny tick, short enough to repeat many times a second.
Samples scoreStep() {
    Samples out = struck(noteFrequency(G6), {{1, 1, 1}, {2, 0.3, 0.6}}, 0.011, 0.07);
    return finished(out, 0.45);
}

// A quick shimmer of high pentatonic bells.
Samples sparkle() {
    Samples dry;
    const int notes[] = {C6, E6, D6, G6, A6, C7};
    for (int i = 0; i < 6; ++i) mixInto(dry, bell(noteFrequency(notes[i]), 0.18), 0.06 * i, 1.0 - 0.1 * i);
    return finished(withRoom(dry, 0.3), 0.55);
}

// An airy swell that lands on two rising chimes: off you go.
Samples playStart() {
    Noise noise(7);
    Samples dry = whoosh(noise, 0.32, 400, 3200);
    normalise(dry, 0.3);
    mixInto(dry, bell(noteFrequency(G5), 0.3), 0.28);
    mixInto(dry, bell(noteFrequency(D6), 0.35), 0.4);
    return finished(withRoom(dry, 0.3), 0.7);
}

}  // namespace

std::vector<Effect> makeEffects() {
    return {
        {"UI_OSBubbleBang01", found()},     {"UI_OSBubbleBang02", miss()},      {"UI_OSBubbleBang03", complete()},
        {"UI_OSBubbleBang04", failed()},    {"UI_OSBubbleBang05", scoreStep()}, {"UI_OSBubbleBang06", sparkle()},
        {"UI_OSBubbleBang07", playStart()},
    };
}

}  // namespace soundgen
