/*
 * Places the numbers one after another in row order, and one once placed is not moved again. A
 * scene with fixed spots dictates centre, height and angle; otherwise bestCandidate draws random
 * placements, drops those that do not fit or lie on too plain a ground, and keeps the highest
 * score. Each choice depends on the numbers placed before it, so the order of the rows shapes the
 * layout. The result has one entry per row, at the row's own index.
 */
#include "NumberLayout.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double edgeInset = 8;   // px kept free along the picture's border
constexpr double shapeGap = 6;    // px kept free between two shapes
constexpr int candidatesPerNumber = 40;  // the best of this many that fit is taken
constexpr int attemptLimit = 2000;       // tries before giving up on finding room at all

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Expects the angle in radians. The scale is the wanted ink height over the outline's own, so an
// outline 100 high set at 30 gets 0.3.
PlacedNumber setNumber(const LevelItemRow& row, const NumberOutline& outline, bool bold, Point centre,
                       double height, double angle) {
    PlacedNumber placed{row, std::to_string(row.number), bold, centre, height / outline.inkHeight, angle, {}, {}};
    // Turning and scaling carry the outline's hull onto the hull of the placed ink.
    placed.inkHull.reserve(outline.inkHull.size());
    for (const Point& p : outline.inkHull) placed.inkHull.push_back(centre + rotated(p * placed.scale, angle));
    placed.shape = grown(placed.inkHull, maskMargin);
    return placed;
}

bool fits(const PlacedNumber& candidate, const std::vector<PlacedNumber>& placed, const Scene& scene,
          const std::vector<Box>& barred) {
    const Box box = bounds(candidate.shape);
    for (const Box& bar : barred) {
        if (box.intersects(bar)) return false;
    }
    if (box.left < edgeInset || box.top < edgeInset || box.right > scene.width() - edgeInset ||
        box.bottom > scene.height() - edgeInset) {
        return false;
    }
    // Widened by the gap so that the cheap box test does not pass over a neighbour that is apart
    // but too near.
    const Box reach{box.left - shapeGap, box.top - shapeGap, box.right + shapeGap, box.bottom + shapeGap};
    Polygon spaced;
    for (const PlacedNumber& other : placed) {
        if (!reach.intersects(bounds(other.shape))) continue;
        // Grown once per candidate, and only when a neighbour is near. Growing just one of the two
        // shapes keeps the gap at 6 px, not 12.
        if (spaced.empty()) spaced = grown(candidate.shape, shapeGap);
        if (overlap(spaced, other.shape)) return false;
    }
    return true;
}

// Whether texture lies under every part of the number: flat sky, open water or snow under any ninth
// of its box would show the paint there at a glance.
bool texturedThroughout(const PlacedNumber& candidate, const Canvas& backdrop, double leastDetail) {
    const Box box = bounds(candidate.inkHull);
    const double w = box.width() / 3, h = box.height() / 3;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box part{box.left + column * w, box.top + row * h, box.left + (column + 1) * w, box.top + (row + 1) * h};
            if (backdrop.detail(part) < leastDetail) return false;
        }
    }
    return true;
}

// Distance 200 with detail 0.5 scores 200 * 0.8 = 160 and beats distance 300 with detail 0.1, at
// 120. The first number has no neighbour, so detail alone ranks its candidates.
double score(const PlacedNumber& candidate, const std::vector<PlacedNumber>& placed, const Canvas& backdrop) {
    double nearest = 1e9;
    for (const PlacedNumber& other : placed) nearest = std::min(nearest, distance(candidate.centre, other.centre));
    return nearest * (0.3 + backdrop.detail(bounds(candidate.inkHull)));
}

PlacedNumber bestCandidate(const LevelItemRow& row, const std::vector<PlacedNumber>& placed, const Scene& scene,
                           const Canvas& backdrop, NumberFont& font, Prng& random, const std::vector<Box>& barred) {
    const NumberStyle style = scene.numberStyle();
    PlacedNumber best;
    double bestScore = -1;
    for (int attempt = 0; attempt < attemptLimit; ++attempt) {
        // The first 40 tries all run and the best that fits wins; if none fits, the first later
        // one that does ends the search.
        if (bestScore >= 0 && attempt >= candidatesPerNumber) break;
        const bool bold = random.chance(0.6);
        // The braces fix the order of the two draws, x before y; another order would give another
        // layout from the same random state.
        const Point centre{random.uniform(0, scene.width()), random.uniform(0, scene.height())};
        // Big numbers only where there is detail to hide them in.
        const double detail = backdrop.detail({centre.x - 40, centre.y - 40, centre.x + 40, centre.y + 40});
        const double tallest = style.minHeight + (style.maxHeight - style.minHeight) * (0.3 + 0.7 * detail);
        // With heights from 20 to 60, detail 0 allows up to 32 and detail 1 up to 60. The power of
        // 1.2 favours smaller sizes: a draw of 0.5 counts as about 0.44.
        const double height = style.minHeight + (tallest - style.minHeight) * std::pow(random.uniform(), 1.2);
        const double angle = radians(random.spread(style.maxAngle));
        PlacedNumber candidate = setNumber(row, font.outline(std::to_string(row.number), bold), bold, centre,
                                           height, angle);
        if (!fits(candidate, placed, scene, barred) || !texturedThroughout(candidate, backdrop, style.leastDetail)) continue;
        const double s = score(candidate, placed, backdrop);
        if (s > bestScore) {
            bestScore = s;
            best = std::move(candidate);
        }
    }
    if (bestScore < 0) throw std::runtime_error("no room for " + row.instanceName);
    return best;
}

}  // namespace

std::vector<PlacedNumber> layOutNumbers(const std::vector<LevelItemRow>& rows, const Scene& scene,
                                        const Canvas& backdrop, NumberFont& font, Prng& random,
                                        const std::vector<Box>& barred) {
    const std::vector<NumberSpot> spots = scene.fixedSpots();
    std::vector<PlacedNumber> placed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (spots.empty()) {
            placed.push_back(bestCandidate(rows[i], placed, scene, backdrop, font, random, barred));
        } else {
            // Fixed spots are taken as given, without the tests for fit, texture or barred boxes.
            // Fewer spots than rows makes at() throw; spare ones are ignored.
            const NumberSpot& spot = spots.at(i);
            placed.push_back(setNumber(rows[i], font.outline(std::to_string(rows[i].number), spot.bold), spot.bold,
                                       spot.centre, spot.height, radians(spot.angle)));
        }
    }
    return placed;
}
