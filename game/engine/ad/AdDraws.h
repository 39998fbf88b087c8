#pragma once
// The ad list service's two weighted draws, on a uniform source u in [0, 1).
//
// Both walk cumulative sums of the (clamped, see AdGameList) weights. A draw r = floor(u x W) falls on
// the game whose stretch of the sum holds it.
// - banner: among the games with a screen picture; the first whose running sum reaches r (sum >= r)
//   wins, so with r = 0 the first candidate wins whatever its weight.
// - strip: every game once, in weighted random order without replacement. Games of weight 0 are never
//   drawn: once only they remain, each further place is empty (std::nullopt), so the order always
//   has as many places as the list has games.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ad/AdGameList.h"

struct AdDraws {
    AdDraws() = delete;

    using Uniform = std::function<double()>;

    // The index of the banner's game in `games`, or nothing when no game has a screen picture.
    static std::optional<std::size_t> banner(const std::vector<AdGame>& games, const Uniform& uniform);
    // Indices into `games` in strip order.
    static std::vector<std::optional<std::size_t>> strip(const std::vector<AdGame>& games, const Uniform& uniform);
};
