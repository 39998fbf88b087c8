/*
 * Builds a room's echo from the dry signal: four damped combs run in parallel, and their sum
 * passes through two all-pass stages in series. The delay lines are created anew for each call, so
 * no echo leaks from one sound into the next.
 */
#include "Reverb.h"

#include <array>

namespace soundgen {
namespace {

class Comb {
public:
    Comb(std::size_t delay, double feedback, double damping) : buffer_(delay), feedback_(feedback), damping_(damping) {}

    double process(double input) {
        // The slot about to be overwritten holds the value from exactly one delay ago, so the
        // delay must not be zero.
        const double delayed = buffer_[index_];
        // A low-pass inside the loop: highs fade faster with every pass. The feedback must stay
        // below 1 for the echoes to die out.
        filtered_ = delayed * (1 - damping_) + filtered_ * damping_;
        buffer_[index_] = static_cast<float>(input + filtered_ * feedback_);
        index_ = (index_ + 1) % buffer_.size();
        return delayed;
    }

private:
    Samples buffer_;
    double feedback_, damping_;
    double filtered_ = 0;
    std::size_t index_ = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t delay) : buffer_(delay) {}

    double process(double input) {
        const double delayed = buffer_[index_];
        buffer_[index_] = static_cast<float>(input + delayed * 0.5);
        index_ = (index_ + 1) % buffer_.size();
        return delayed - input * 0.5;
    }

private:
    Samples buffer_;
    std::size_t index_ = 0;
};

}  // namespace

Samples reverb(const Samples& dry, const Room& room, int spread) {
    constexpr std::array<std::size_t, 4> kCombDelays = {1116, 1277, 1422, 1557};
    constexpr std::array<std::size_t, 2> kAllPassDelays = {556, 341};
    // Lengthens every delay by 23 samples per step, 1116 becoming 1139, so that two channels with
    // different spreads get different echoes. It must not be negative.
    const std::size_t shift = 23 * static_cast<std::size_t>(spread);
    std::vector<Comb> combs;
    for (std::size_t delay : kCombDelays) combs.emplace_back(delay + shift, room.size, room.damping);
    std::vector<AllPass> allPasses;
    for (std::size_t delay : kAllPassDelays) allPasses.emplace_back(delay + shift);

    Samples wet(dry.size() + sampleCount(room.tailSeconds));
    for (std::size_t i = 0; i < wet.size(); ++i) {
        // Scaled for the sum of four combs; past the end of the dry signal, silence lets the
        // echoes ring out.
        const double input = i < dry.size() ? dry[i] * 0.25 : 0.0;
        double sum = 0;
        for (Comb& comb : combs) sum += comb.process(input);
        for (AllPass& allPass : allPasses) sum = allPass.process(sum);
        wet[i] = static_cast<float>(sum);
    }
    fadeEdges(wet, 0, 0.05);
    return wet;
}

}  // namespace soundgen
