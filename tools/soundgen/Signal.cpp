/*
 * Edits sample buffers in place, with times in seconds turned into indexes by sampleCount; only
 * mixing lengthens a buffer and only trimming shortens it.
 */
#include "Signal.h"

#include <algorithm>

namespace soundgen {

void mixInto(Samples& target, const Samples& sound, double atSeconds, double gain) {
    const std::size_t offset = sampleCount(atSeconds);
    if (target.size() < offset + sound.size()) target.resize(offset + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) target[offset + i] += static_cast<float>(sound[i] * gain);
}

void normalise(Samples& samples, double peak) {
    float largest = 0;
    for (float sample : samples) largest = std::max(largest, std::abs(sample));
    // Silence would divide by zero, so it is left alone.
    if (largest == 0) return;
    const auto scale = static_cast<float>(peak / largest);
    for (float& sample : samples) sample *= scale;
}

void trimTail(Samples& samples, double level) {
    const auto loud =
        std::find_if(samples.rbegin(), samples.rend(), [level](float sample) { return std::abs(sample) > level; });
    // base() points just past the loud sample, which therefore stays; with none found it is
    // begin(), and the buffer ends up empty.
    samples.erase(loud.base(), samples.end());
}

void fadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
    const auto ramp = [](std::size_t i, std::size_t length) {
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length));
    };
    const std::size_t fadeIn = std::min(sampleCount(fadeInSeconds), samples.size());
    const std::size_t fadeOut = std::min(sampleCount(fadeOutSeconds), samples.size());
    for (std::size_t i = 0; i < fadeIn; ++i) samples[i] *= ramp(i, fadeIn);
    // Counts back from the end, so the last sample is multiplied by ramp(0), which is 0.
    for (std::size_t i = 0; i < fadeOut; ++i) samples[samples.size() - 1 - i] *= ramp(i, fadeOut);
}

}  // namespace soundgen
