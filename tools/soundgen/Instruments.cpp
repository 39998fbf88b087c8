/*
 * Renders single notes into sample buffers, through two shared additive routines and four
 * self-contained loops. The bell and the pluck are only tables of partials handed to struck, where
 * each partial dies away at its own rate; the bass and the pad hand theirs to held, where one
 * envelope shapes the whole sum. The sweeping and noise voices compute tone and envelope together,
 * sample by sample. Nothing carries over between calls but the state of the caller's Noise, so the
 * order of the noise calls affects their output.
 */
#include "Instruments.h"

#include <algorithm>
#include <complex>

namespace soundgen {
namespace {

constexpr double kAttackSeconds = 0.003;
// e^-6.9 is -60 dB.
constexpr double kFadedOut = 6.9;

double attack(double t, double seconds) { return t < seconds ? t / seconds : 1.0; }

// Held at full level after a raised-cosine attack, then a raised-cosine release.
double heldEnvelope(double t, double attackSeconds, double holdSeconds, double releaseSeconds) {
    // The hold is counted from the onset and includes the attack: with times of 0.35, 0.5 and 0.6
    // the level rises until 0.35 s, stays at 1 until 0.5 s and reaches 0 at 1.1 s. A hold shorter
    // than the attack would make the level jump where the attack ends.
    if (t < attackSeconds) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attackSeconds);
    if (t < holdSeconds) return 1.0;
    return 0.5 + 0.5 * std::cos(std::numbers::pi * std::min(1.0, (t - holdSeconds) / releaseSeconds));
}

// A sine oscillator that turns a unit phasor by one step per sample: far cheaper than std::sin.
class Sine {
public:
    explicit Sine(double frequency) : step_(std::polar(1.0, kTau * frequency / kSampleRate)) {}

    double next() {
        // Read before the turn, so that the first sample is sin 0 and the wave starts from zero.
        const double value = phasor_.imag();
        phasor_ *= step_;
        return value;
    }

private:
    std::complex<double> phasor_{1, 0};
    std::complex<double> step_;
};

// Uses only the ratio and amplitude of each partial; decayFactor has no effect here.
Samples held(const std::vector<Partial>& partials, double frequency, double attackSeconds, double holdSeconds,
             double releaseSeconds) {
    Samples out(sampleCount(std::max(holdSeconds, attackSeconds) + releaseSeconds));
    for (const Partial& partial : partials) {
        Sine sine(frequency * partial.ratio);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(partial.amplitude * sine.next());
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= static_cast<float>(heldEnvelope(secondsAt(i), attackSeconds, holdSeconds, releaseSeconds));
    }
    return out;
}

}  // namespace

Samples struck(double frequency, const std::vector<Partial>& partials, double decaySeconds, double maxSeconds) {
    double longest = 0;
    for (const Partial& partial : partials) longest = std::max(longest, partial.decayFactor);
    // The slowest partial sets the length: a decay of 0.12 s with a largest factor of 1 gives
    // 0.003 + 6.9 * 0.12 = 0.831 s. A decay of 0.011 s would need 0.079 s, so a limit of 0.07 s
    // cuts it short.
    Samples out(sampleCount(std::min(maxSeconds, kAttackSeconds + kFadedOut * decaySeconds * longest)));
    for (const Partial& partial : partials) {
        // A partial at or above half the sample rate would alias to a false lower pitch.
        if (frequency * partial.ratio >= kSampleRate / 2.0) continue;
        Sine sine(frequency * partial.ratio);
        // The factor per sample that brings the level down to 1/e after decaySeconds *
        // decayFactor, which saves an exp in the inner loop.
        const double fall = std::exp(-1.0 / (decaySeconds * partial.decayFactor * kSampleRate));
        double level = partial.amplitude;
        for (std::size_t i = 0; i < out.size(); ++i, level *= fall) out[i] += static_cast<float>(level * sine.next());
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(attack(secondsAt(i), kAttackSeconds));
    // Takes the remainder to zero, which matters most when maxSeconds cut the note while it was
    // still audible.
    fadeEdges(out, 0, 0.005);
    return out;
}

Samples bell(double frequency, double decaySeconds) {
    return struck(frequency, {{1, 1, 1}, {2, 0.32, 0.55}, {3, 0.1, 0.35}, {4.16, 0.07, 0.12}}, decaySeconds);
}

Samples pluck(double frequency, double decaySeconds) {
    std::vector<Partial> harmonics;
    // The second harmonic gets amplitude 0.33 and decay factor 0.57, the sixth 0.06 and 0.24, so
    // the fundamental decides the note's length.
    for (int k = 1; k <= 6; ++k) harmonics.push_back({double(k), 1.0 / std::pow(k, 1.6), 1.0 / std::pow(k, 0.8)});
    return struck(frequency, harmonics, decaySeconds);
}

Samples bass(double frequency, double seconds) {
    Samples out = held({{1, 1, 1}, {2, 0.3, 1}, {3, 0.08, 1}}, frequency, 0.008, seconds, 0.08);
    // A plucked fall over the held part, so that long notes do not drone.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(0.45 + 0.55 * std::exp(-secondsAt(i) / 0.35));
    return out;
}

Samples pad(double frequency, double seconds) {
    // The detuned pair beats slowly against the fundamental, at about 0.7 and 0.64 Hz for a 200 Hz
    // note.
    return held({{1, 0.5, 1}, {1.0035, 0.35, 1}, {0.9968, 0.35, 1}, {2.001, 0.08, 1}}, frequency, 0.35, seconds, 0.6);
}

Samples glide(double fromHz, double toHz, double glideSeconds, double decaySeconds) {
    Samples out(sampleCount(kAttackSeconds + kFadedOut * decaySeconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = secondsAt(i);
        const double frequency = fromHz * std::pow(toHz / fromHz, std::min(1.0, t / glideSeconds));
        // Phase is accumulated because sin(2 * pi * f * t) would give the wrong pitch while f
        // changes. Doubling the same phase below keeps the overtone locked to the sweep.
        phase += kTau * frequency / kSampleRate;
        const double tone = std::sin(phase) + 0.18 * std::sin(2 * phase);
        out[i] = static_cast<float>(tone * attack(t, kAttackSeconds) * std::exp(-t / decaySeconds));
    }
    fadeEdges(out, 0, 0.005);
    return out;
}

Samples kick() {
    Samples out(sampleCount(0.3));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = secondsAt(i);
        // The pitch drops from 128 Hz towards 48 Hz, most of it within the first 50 ms.
        phase += kTau * (48 + 80 * std::exp(-t / 0.025)) / kSampleRate;
        out[i] = static_cast<float>(std::sin(phase) * attack(t, 0.002) * std::exp(-t / 0.09));
    }
    fadeEdges(out, 0, 0.01);
    return out;
}

Samples shaker(Noise& noise, double decaySeconds) {
    Samples out(sampleCount(kAttackSeconds + kFadedOut * decaySeconds));
    // First differences keep the hiss and drop the rumble.
    double previous = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = secondsAt(i);
        const double white = noise.next();
        // The difference of two values in [-1, 1) can approach 2 in size; halving it restores the
        // range.
        out[i] = static_cast<float>((white - previous) * 0.5 * attack(t, kAttackSeconds) * std::exp(-t / decaySeconds));
        previous = white;
    }
    return out;
}

Samples whoosh(Noise& noise, double seconds, double fromHz, double toHz) {
    Samples out(sampleCount(seconds));
    // A state-variable band-pass filter.
    double low = 0, band = 0;
    constexpr double kDamping = 0.35;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double progress = secondsAt(i) / seconds;
        const double centre = fromHz * std::pow(toHz / fromHz, progress);
        // The filter's tuning coefficient. The centre must stay well below the sample rate, or the
        // feedback becomes unstable.
        const double f = 2 * std::sin(std::numbers::pi * centre / kSampleRate);
        const double high = noise.next() - low - kDamping * band;
        // low must use the band value just updated; the filter's stability depends on this order.
        band += f * high;
        low += f * band;
        out[i] = static_cast<float>(band * std::sin(std::numbers::pi * progress) * 0.5);
    }
    return out;
}

}  // namespace soundgen
