/*
 * Picks games at random in proportion to their weights, one for the banner or a whole order for
 * the strip. Both draws add up the weights, take a whole number from drawBelow and walk the sums
 * until one passes it.
 */
#include "engine/ad/AdDraws.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

std::int64_t drawBelow(std::int64_t total, const AdDraws::Uniform& uniform) {
    return static_cast<std::int64_t>(std::floor(uniform() * static_cast<double>(total)));
}

}  // namespace

std::optional<std::size_t> AdDraws::banner(const std::vector<AdGame>& games, const Uniform& uniform) {
    std::vector<std::size_t> candidates;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (!games[i].hasScreen()) continue;
        candidates.push_back(i);
        total += games[i].weight;
    }
    if (candidates.empty()) return std::nullopt;
    const std::int64_t r = drawBelow(total, uniform);
    std::int64_t sum = 0;
    for (std::size_t i : candidates) {
        sum += games[i].weight;
        // With weights 3 and 5 the draw is 0 to 7: 0 to 3 picks the first game, 4 to 7 the second.
        if (sum >= r) return i;
    }
    return std::nullopt;
}

std::vector<std::optional<std::size_t>> AdDraws::strip(const std::vector<AdGame>& games, const Uniform& uniform) {
    std::vector<std::size_t> remaining;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        remaining.push_back(i);
        total += games[i].weight;
    }
    std::vector<std::optional<std::size_t>> order;
    while (order.size() < games.size()) {
        if (total <= 0) {
            order.emplace_back();
            continue;
        }
        const std::int64_t r = std::min(drawBelow(total, uniform), total - 1);  // u is below 1, but never loop
        std::int64_t sum = 0;
        for (auto it = remaining.begin(); it != remaining.end(); ++it) {
            sum += games[*it].weight;
            if (sum > r) {
                order.emplace_back(*it);
                // The total must stay the sum of the weights still in the list, or the next draw
                // could fall outside every stretch. After weight 3 leaves 3 and 5, the next draw
                // is 0 to 4.
                total -= games[*it].weight;
                remaining.erase(it);
                break;
            }
        }
    }
    return order;
}
