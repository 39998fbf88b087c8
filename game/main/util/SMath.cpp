/*
 * Stateless helpers for plane geometry, sampled curves, random draws and rounding. The two
 * line-crossing functions share one path: each segment becomes a slope and an intercept by way of
 * SMath::atan, and the two lines are then solved for x. The segment test and RectBang share an
 * inclusive range check that accepts its bounds in either order.
 */
#include "main/util/SMath.h"

#include <algorithm>
#include <cmath>

#include "rt/Random.h"

namespace {

constexpr double pi = std::numbers::pi;

struct Line {
    double k;  // slope
    double b;  // intercept
};

Line lineThrough(double x1, double y1, double x2, double y2) {
    // For a vertical segment the angle is the double nearest pi / 2, whose tangent is huge but
    // finite (about 1.6e16), so no division by zero occurs here.
    double k = std::tan(SMath::atan(x2 - x1, y2 - y1));
    return {k, y1 - k * x1};
}

// Solves k1 x + b1 = k2 x + b2. Equal slopes divide by zero and give an infinity or NaN, which
// fails the range checks in isKrestLine, so parallel segments do not cross there, even when they
// overlap.
double crossingX(const Line& first, const Line& second) { return (second.b - first.b) / (first.k - second.k); }

bool within(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

}  // namespace

double SMath::Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double SMath::atan(double x, double y) {
    if (x == 0 && y == 0) return 0;
    if (x == 0) return y > 0 ? pi / 2 : -pi / 2;
    if (y == 0) return x > 0 ? 0 : pi;
    // The angle is found in the first quadrant and then moved by the signs: (-1, 1) gives pi - pi
    // / 4, and (1, -1) gives 2 pi - pi / 4. The axes are handled above, which keeps x = 0 out of
    // the division.
    double a = std::atan(std::abs(y) / std::abs(x));
    if (x > 0) return y > 0 ? a : 2 * pi - a;
    return y > 0 ? pi - a : pi + a;
}

int SMath::Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

std::vector<rt::Point> SMath::splitCurve(const std::vector<rt::Point>& points, double step) {
    if (points.empty() || !(step > 0)) return {};
    std::vector<rt::Point> result{points.front()};
    double next = step;  // distance of the next point from the start of the current segment
    for (std::size_t i = 1; i < points.size(); ++i) {
        rt::Point from = points[i - 1], delta = points[i] - from;
        double length = delta.length();
        // With step 4 along (0,0), (10,0), (10,10), the first segment yields points at 4 and 8 and
        // leaves next at 12, so the second starts at 2 and yields 2, 6 and 10. Since next stays
        // above zero, a segment of zero length never reaches the division.
        for (; next <= length; next += step) result.push_back(from + delta * (next / length));
        next -= length;
    }
    result.back() = points.back();
    return result;
}

std::vector<rt::Point> SMath::getPointTraect(double x1, double y1, double x2, double y2, double h, int n) {
    rt::Point first{x1, y1}, second{x2, y2};
    rt::Point centre = (first + second) * 0.5;
    double halfChord = rt::Point::distance(first, second) / 2;
    // The two points must differ, since the chord's length is the divisor.
    rt::Point along = (second - first) * (1 / (2 * halfChord));  // unit vector from first to second
    rt::Point left{along.y, -along.x};                           // its left on a y-down screen
    std::vector<rt::Point> result;
    for (int k = 0; k <= n; ++k) {
        // Angle 0 lands on the second point and pi on the first. For (0,0), (10,0) with h = 3 and
        // n = 2 the points are (10,0), (5,-3) and (0,0), give or take rounding.
        double angle = k * pi / n;
        result.push_back(centre + along * (halfChord * std::cos(angle)) + left * (h * std::sin(angle)));
    }
    return result;
}

double SMath::ZakonKoleb(double a, double w, double t, double phase, double k) {
    return a * std::cos(w * t + phase) * std::exp(-k * t);
}

std::vector<double> SMath::calcMotionSpeed(double start, const std::vector<std::pair<double, int>>& moves) {
    std::vector<double> result{start};
    for (auto [target, count] : moves) {
        double from = result.back();
        // The last value is the target itself, not the computed sum, so rounding does not carry
        // into the next move. Start 0 with the move (10, 2) gives 0, 5, 10; a count of 0 adds
        // nothing.
        for (int i = 1; i <= count; ++i) result.push_back(i == count ? target : from + (target - from) * i / count);
    }
    return result;
}

bool SMath::isKrestLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    Line first = lineThrough(x1, y1, x2, y2), second = lineThrough(x3, y3, x4, y4);
    double x = crossingX(first, second);
    double y = first.k * x + first.b;
    // On a very steep first line x can round to x1, and that line then returns y1 whatever the
    // true height. For (5,0)-(5,10) against (0,5)-(10,5) it gives 0, while the second line gives
    // the real 5.
    if (y == y1) y = second.k * x + second.b;
    auto r = [](double v) { return RoundTo(v, 4); };
    x = r(x), y = r(y);
    return within(x, r(x1), r(x2)) && within(x, r(x3), r(x4)) && within(y, r(y1), r(y2)) && within(y, r(y3), r(y4));
}

rt::Point SMath::getPointKrestLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                   double y4) {
    Line first = lineThrough(x1, y1, x2, y2), second = lineThrough(x3, y3, x4, y4);
    double x = crossingX(first, second);
    return {x, second.k * x + second.b};
}

bool SMath::inContur(double x, double y, const std::vector<rt::Point>& polygon) {
    if (polygon.empty()) return false;
    if (y == polygon.front().y || y == polygon.back().y) return x == polygon.front().x;
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        rt::Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // A horizontal edge does not span y, so the division by b.y - a.y below never meets zero.
        bool spans = (a.y >= y && b.y < y) || (a.y <= y && b.y > y);
        if (!spans || !(a.x > x || b.x > x)) continue;
        if (a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y) >= x) inside = !inside;
    }
    return inside;
}

std::vector<rt::Point> SMath::makeBezier(rt::Point p0, rt::Point p1, rt::Point p2, rt::Point p3, int n) {
    std::vector<rt::Point> result;
    for (int k = 0; k < n; ++k) {
        // A single point would make the divisor n - 1 zero, hence the fixed t.
        double t = n == 1 ? 0 : static_cast<double>(k) / (n - 1), u = 1 - t;
        result.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    return result;
}

int SMath::randInt(int a, int b) {
    auto [low, high] = std::minmax(a, b);
    // The + 1 makes the upper bound reachable: for bounds 1 and 3 a draw of 0.99 gives floor(2.97)
    // = 2, hence 3.
    return low + static_cast<int>(std::floor(rt::Random::random() * (static_cast<double>(high) - low + 1)));
}

double SMath::randNumber(double a, double b) {
    auto [low, high] = std::minmax(a, b);
    return low + rt::Random::random() * (high - low);
}

rt::Value SMath::insertArray(const rt::Value& array, const rt::Value& inserted, int index) {
    const auto& items = array.asArray().items;
    // An index below 0 inserts at the front, and one past the end appends.
    auto at = items.begin() + std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(items.size()));
    std::vector<rt::Value> result(items.begin(), at);
    result.insert(result.end(), inserted.asArray().items.begin(), inserted.asArray().items.end());
    result.insert(result.end(), at, items.end());
    return rt::Value::array(std::move(result));
}

bool SMath::cmpVar(double a, double b) { return std::abs(a - b) < 0.1; }

double SMath::RoundTo(double v, int n) {
    double factor = std::pow(10.0, n);
    // For v = 1.23456 and n = 4 this is floor(12346.1) / 10000 = 1.2346.
    return std::floor(v * factor + 0.5) / factor;
}

bool SMath::RectBang(double x1, double y1, double w1, double h1, double x2, double y2, double w2, double h2) {
    // Touching counts, as the range check includes its ends: a second rectangle starting at x = 10
    // meets a first one spanning 0 to 10.
    bool acrossX = within(x2, x1, x1 + w1) || within(x2 + w2, x1, x1 + w1);
    bool acrossY = within(y2, y1, y1 + h1) || within(y2 + h2, y1, y1 + h1);
    return acrossX && acrossY;
}
