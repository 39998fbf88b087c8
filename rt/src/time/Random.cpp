#include "rt/Random.h"

#include <random>

namespace rt {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

std::function<double()>& fake() {
    static std::function<double()> instance;
    return instance;
}

}  // namespace

double Random::random() {
    if (fake()) return fake()();
    // The top 53 bits as a fraction: every double in [0, 1) on a 2^-53 grid, never 1.
    return double(generator()() >> 11) * 0x1.0p-53;
}

void Random::seed(std::uint64_t seed) { generator().seed(seed); }

void Random::setFake(std::function<double()> answer) { fake() = std::move(answer); }

}  // namespace rt
