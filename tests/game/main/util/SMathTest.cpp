// The math library: angles, rounding, polylines and curves, segment crossings, the polygon test and
// the random draws, with the quirks the game's data was written against.
#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <vector>

#include "main/util/SMath.h"
#include "rt/Random.h"

namespace {

// Checks the numeric results of the SMath functions, mostly by running tables of arguments and
// expected values through one call each. Lists of points are compared by expectPoints within a
// small tolerance, and results that involve trigonometry are given a tolerance as well. The two
// random tests seed rt::Random before they draw, then judge range and spread rather than exact
// values.
constexpr double pi = std::numbers::pi;

void expectPoints(const std::vector<rt::Point>& actual, const std::vector<rt::Point>& expected) {
    // Stops the helper before the loop could index past the shorter list. The calling test still
    // goes on with its next check.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

TEST(SMath, DistanceIsEuclidean) {
    EXPECT_DOUBLE_EQ(SMath::Distance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(SMath::Distance(1, 1, -2, -3), 5);
}

TEST(SMath, AtanCoversTheFullTurnExceptStraightUp) {
    // The arguments are x, then y, the reverse of std::atan2. Angles run on past pi instead of
    // turning negative, so (-1, -1) is 5 * pi / 4; straight up, (0, -1), is the exception with -pi
    // / 2 rather than 3 * pi / 2.
    struct Case {
        double x, y, angle;
    } cases[] = {
        {0, 0, 0},      {1, 0, 0},           {-1, 0, pi},          {0, 1, pi / 2},      {0, -1, -pi / 2},
        {1, 1, pi / 4}, {-1, 1, 3 * pi / 4}, {-1, -1, 5 * pi / 4}, {1, -1, 7 * pi / 4}, {2, 2 * std::sqrt(3.0), pi / 3},
    };
    for (auto c : cases) EXPECT_NEAR(SMath::atan(c.x, c.y), c.angle, 1e-12) << c.x << ", " << c.y;
}

TEST(SMath, SignAndCloseness) {
    EXPECT_EQ(SMath::Sign(3.5), 1);
    EXPECT_EQ(SMath::Sign(-0.1), -1);
    EXPECT_EQ(SMath::Sign(0), 0);
    // The tolerance is on the absolute difference: 0.09 is close and 0.1 is not, and the sign of
    // the values does not matter.
    EXPECT_TRUE(SMath::cmpVar(1, 1.09));
    EXPECT_FALSE(SMath::cmpVar(1, 1.1));
    EXPECT_TRUE(SMath::cmpVar(-1, -1.05));
}

TEST(SMath, RoundToRoundsHalvesUp) {
    // Halves go towards positive infinity, unlike std::round: -1.5 becomes -1, and -1.25 to one
    // decimal is -12.5 tenths, giving -1.2. A negative n rounds before the decimal point, so -2
    // turns 1234.5678 into 12 hundreds.
    struct Case {
        double v;
        int n;
        double rounded;
    } cases[] = {
        {2.00005, 4, 2.0001}, {-0.5, 0, 0},     {1.5, 0, 2},           {-1.5, 0, -1},
        {1.25, 1, 1.3},       {-1.25, 1, -1.2}, {1234.5678, -2, 1200},
    };
    for (auto c : cases) EXPECT_DOUBLE_EQ(SMath::RoundTo(c.v, c.n), c.rounded) << c.v << " to " << c.n;
}

TEST(SMath, SplitCurveCarriesTheRestAcrossCornersAndEndsOnTheLastPoint) {
    // Steps of 4 reach x = 8 on the first edge; the 2 units left there count towards the next
    // step, which lands 2 units down the second edge at (10, 2).
    expectPoints(SMath::splitCurve({{0, 0}, {10, 0}, {10, 10}}, 4),
                 {{0, 0}, {4, 0}, {8, 0}, {10, 2}, {10, 6}, {10, 10}});
    // The last point produced (9, 0) gives way to the end of the line.
    expectPoints(SMath::splitCurve({{0, 0}, {10, 0}}, 3), {{0, 0}, {3, 0}, {6, 0}, {10, 0}});
    // The repeated vertex makes an edge of zero length, which must add neither a second point nor
    // a division by zero.
    expectPoints(SMath::splitCurve({{0, 0}, {0, 0}, {0, 2}}, 1), {{0, 0}, {0, 1}, {0, 2}});
    // The step is longer than the line, so the only point produced is the start, and that gives
    // way to the end.
    expectPoints(SMath::splitCurve({{1, 1}, {2, 1}}, 5), {{2, 1}});
}

TEST(SMath, SplitCurveWithoutAPositiveStepGivesNothing) {
    EXPECT_TRUE(SMath::splitCurve({{0, 0}, {10, 0}}, 0).empty());
    EXPECT_TRUE(SMath::splitCurve({{0, 0}, {10, 0}}, -2).empty());
    EXPECT_TRUE(SMath::splitCurve({}, 1).empty());
}

TEST(SMath, TrajectoryIsAHalfEllipseBulgingLeftOfTheChord) {
    // From (10, 0) back to (0, 0); left of rightwards on a y-down screen is up.
    expectPoints(SMath::getPointTraect(0, 0, 10, 0, 3, 2), {{10, 0}, {5, -3}, {0, 0}});
    // The side is judged from the first point to the second, although the path runs the other way.
    // Looking down the screen from (0, 0) to (0, 10), left is towards positive x, hence (2, 5).
    expectPoints(SMath::getPointTraect(0, 0, 0, 10, 2, 2), {{0, 10}, {2, 5}, {0, 0}});
    // Four steps give five points, pi / 4 apart on an ellipse centred at (5, 0) with half axes 5
    // and 3.
    auto arc = SMath::getPointTraect(0, 0, 10, 0, 3, 4);
    ASSERT_EQ(arc.size(), 5u);
    EXPECT_NEAR(arc[1].x, 5 + 5 * std::cos(pi / 4), 1e-9);
    EXPECT_NEAR(arc[1].y, -3 * std::sin(pi / 4), 1e-9);
}

TEST(SMath, DampedOscillation) {
    EXPECT_DOUBLE_EQ(SMath::ZakonKoleb(2, pi, 1, 0, 0), -2);
    EXPECT_NEAR(SMath::ZakonKoleb(1, 0, 2, 0, 0.5), std::exp(-1.0), 1e-15);
    EXPECT_NEAR(SMath::ZakonKoleb(3, 1, 0, pi / 2, 7), 0, 1e-15);
}

TEST(SMath, MotionSpeedStepsEvenlyToEachTarget) {
    // Each pair is a target and a number of steps: 0 to 10 in 2 steps adds 5 each time, and 10 to
    // 4 in 3 steps takes off 2. A pair with 0 steps adds nothing, so 9 never appears.
    EXPECT_EQ(SMath::calcMotionSpeed(0, {{10, 2}, {4, 3}, {9, 0}}), (std::vector<double>{0, 5, 10, 8, 6, 4}));
    // Compared exactly: the last value has to be the target itself, free of the rounding left by
    // adding thirds.
    EXPECT_EQ(SMath::calcMotionSpeed(1, {{0, 3}}).back(), 0);
}

TEST(SMath, SegmentsCrossWithinBothRangesEndsIncluded) {
    struct Case {
        double c[8];
        bool cross;
    } cases[] = {
        {{0, 0, 10, 10, 0, 10, 10, 0}, true},
        {{0, 0, 5, 5, 5, 5, 10, 0}, true},              // touching ends
        {{0, 0, 1, 1, 5, 0, 6, -1}, false},             // the lines meet outside both segments
        {{0, 0, 10, 0, 0, -5, 10, 5}, true},            // y on the first line is y1: taken from the second
        {{0, 0, 10, 0, 0, 1, 10, 1}, false},            // parallel
        {{0, 0, 5, 5, 5.00003, 5.00003, 10, 0}, true},  // 4 decimals decide
        {{0, 0, 5, 5, 5.0003, 5.0003, 10, 0}, false},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(SMath::isKrestLine(k.c[0], k.c[1], k.c[2], k.c[3], k.c[4], k.c[5], k.c[6], k.c[7]), k.cross)
            << k.c[0] << "," << k.c[1] << " " << k.c[2] << "," << k.c[3] << " x " << k.c[4] << "," << k.c[5] << " "
            << k.c[6] << "," << k.c[7];
    }
    auto p = SMath::getPointKrestLine(0, 0, 10, 10, 0, 10, 10, 0);
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_NEAR(p.y, 5, 1e-12);
}

TEST(SMath, InConturIsEvenOddWithTheFirstAndLastVertexRowsOutside) {
    const std::vector<rt::Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<rt::Point> notch{{0, 1}, {10, 1}, {10, 9}, {5, 5}, {0, 9}};  // concave
    struct Case {
        const std::vector<rt::Point>* polygon;
        double x, y;
        bool inside;
    } cases[] = {
        {&square, 5, 5, true}, {&square, 15, 5, false}, {&square, -1, 5, false}, {&square, 5, 0, false},
        {&square, 0, 0, true}, {&square, 5, 10, false}, {&notch, 5, 7, false},   {&notch, 2, 7, true},
        {&notch, 8, 3, true},  {&notch, 11, 3, false},
    };
    for (const auto& c : cases) EXPECT_EQ(SMath::inContur(c.x, c.y, *c.polygon), c.inside) << c.x << ", " << c.y;
    EXPECT_FALSE(SMath::inContur(1, 1, {}));
}

TEST(SMath, BezierSamplesIncludeBothEnds) {
    expectPoints(SMath::makeBezier({0, 0}, {1, 1}, {2, 2}, {3, 3}, 4), {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    // The middle sample is at t = 0.5 with weights 1/8, 3/8, 3/8, 1/8: x = (12 + 4) / 8 = 2 and y
    // = (12 + 12) / 8 = 3.
    expectPoints(SMath::makeBezier({0, 0}, {0, 4}, {4, 4}, {4, 0}, 3), {{0, 0}, {2, 3}, {4, 0}});
    expectPoints(SMath::makeBezier({7, 8}, {0, 4}, {4, 4}, {4, 0}, 1), {{7, 8}});
}

TEST(SMath, RandIntDrawsEveryWholeNumberBetweenTheBounds) {
    rt::Random::seed(7);
    std::map<int, int> counts;
    constexpr int draws = 3000;
    for (int i = 0; i < draws; ++i) ++counts[SMath::randInt(5, 3)];
    // Has to come before the loop, since counts[v] would insert a missing value. Three distinct
    // keys, together with the loop's counts near 1000 give or take 150, leave no room for a number
    // outside 3 to 5.
    ASSERT_EQ(counts.size(), 3u);
    for (int v = 3; v <= 5; ++v) EXPECT_NEAR(counts[v], draws / 3, draws / 20) << v;
    EXPECT_EQ(SMath::randInt(4, 4), 4);
}

TEST(SMath, RandNumberStaysInTheHalfOpenRange) {
    rt::Random::seed(11);
    // Each starts at or beyond the opposite end of the range, so the draws replace both. The
    // bounds are passed in descending order on purpose.
    double low = 10, high = 0;
    for (int i = 0; i < 1000; ++i) {
        double v = SMath::randNumber(3, -2);
        low = std::min(low, v), high = std::max(high, v);
    }
    EXPECT_GE(low, -2);
    EXPECT_LT(high, 3);
    EXPECT_LT(low, -1.9);
    EXPECT_GT(high, 2.9);
}

TEST(SMath, InsertArrayMakesANewArray) {
    rt::Value array = rt::Value::array({1, 2, 3});
    rt::Value result = SMath::insertArray(array, rt::Value::array({"a", "b"}), 1);
    ASSERT_EQ(result.asArray().size(), 5u);
    const char* expected[] = {"1", "a", "b", "2", "3"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(result[i].toString(), expected[i]);
    EXPECT_EQ(array.asArray().size(), 3u);
    // An index equal to the length appends.
    EXPECT_EQ(SMath::insertArray(array, rt::Value::array({9}), 3)[3].toInt(), 9);
}

TEST(SMath, RectBangNeedsAnEdgeOfTheSecondInsideTheFirst) {
    struct Case {
        double r[8];
        // Each row is x, y, width, height for both rectangles. The last one spans x 2 to 5, inside
        // the first, but y -10 to 20, so neither its top nor its bottom edge is within 0 to 10:
        // they overlap and still do not count.
        bool bang;
    } cases[] = {
        {{0, 0, 10, 10, 5, 5, 10, 10}, true},      {{0, 0, 10, 10, 10, 10, 5, 5}, true},  // edges touch
        {{0, 0, 10, 10, 11, 0, 5, 5}, false},      {{0, 0, 10, 10, 2, 2, 3, 3}, true},    // inside
        {{0, 0, 10, 10, -10, -10, 30, 30}, false},                                        // around: no edge inside
        {{0, 0, 10, 10, 2, -10, 3, 30}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SMath::RectBang(c.r[0], c.r[1], c.r[2], c.r[3], c.r[4], c.r[5], c.r[6], c.r[7]), c.bang)
            << c.r[4] << "," << c.r[5] << " " << c.r[6] << "x" << c.r[7];
    }
}

}  // namespace
