#pragma once
// Mono sample buffers at one fixed rate, and the few conversions every part of the synthesiser uses.
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<float>;

inline std::size_t sampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline double secondsAt(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

// Equal temperament, A4 = MIDI note 69 = 440 Hz.
inline double noteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Adds `sound`, scaled by `gain`, into `target` from `atSeconds` on, growing the target as needed.
void mixInto(Samples& target, const Samples& sound, double atSeconds, double gain = 1);

// Scales the buffer so that its largest magnitude is `peak`.
void normalise(Samples& samples, double peak);

// Cuts the tail after the last sample above `level` (of full scale).
void trimTail(Samples& samples, double level);

// Short raised-cosine ramps at both ends, so that a sound starts and stops without a click.
void fadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds);

}  // namespace soundgen
