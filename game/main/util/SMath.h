#pragma once

#include <numbers>
#include <utility>
#include <vector>

#include "rt/Point.h"
#include "rt/Value.h"

// A small math library for angles, segments, curves and random numbers. Angles are in radians,
// screen coordinates grow downwards.
struct SMath {
    static constexpr double deg = std::numbers::pi / 180;

    static double Distance(double x1, double y1, double x2, double y2);

    // Angle of the vector (x, y) in [0, 2 pi), except that (0, y) with y < 0 gives -pi / 2;
    // (0, 0) gives 0.
    static double atan(double x, double y);
    static int Sign(double v);

    // Points `step` apart along the polyline, the first at its first point, the distance left over
    // at a corner carried into the next segment; the last point produced is replaced by the
    // polyline's last point. A step that is not positive gives no points.
    static std::vector<rt::Point> splitCurve(const std::vector<rt::Point>& points, double step);

    // n + 1 points of a half-ellipse from (x2, y2) to (x1, y1) at equal angle steps: half the chord
    // along it, h across it, bulging to the left of the direction from the first point to the second.
    static std::vector<rt::Point> getPointTraect(double x1, double y1, double x2, double y2, double h, int n);

    // Damped oscillation a cos(w t + phase) e^(-k t).
    static double ZakonKoleb(double a, double w, double t, double phase, double k);

    // start, then for each (target, count) `count` values stepping evenly from the previous value to
    // the target, the last equal to it.
    static std::vector<double> calcMotionSpeed(double start, const std::vector<std::pair<double, int>>& moves);

    // Whether the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) cross. The lines' crossing is
    // found from the tangents of the segments' angles (atan), its y on the first line (on the second
    // when that gives y1 exactly); it and the eight coordinates are rounded to 4 decimals, and it
    // must lie within both segments' x ranges and y ranges, ends included.
    static bool isKrestLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
    // The crossing point of the two lines through the segments, its y taken from the second line.
    static rt::Point getPointKrestLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4);

    // Even-odd test with a ray towards +x; a point at the height of the first or the last vertex is
    // inside only when it has the first vertex's x.
    static bool inContur(double x, double y, const std::vector<rt::Point>& polygon);

    // n points of the cubic Bezier curve p0..p3 at t = k / (n - 1); one point is p0.
    static std::vector<rt::Point> makeBezier(rt::Point p0, rt::Point p1, rt::Point p2, rt::Point p3, int n);

    // Uniform draws between the smaller and the larger bound: whole numbers with both bounds
    // included, reals with the smaller included.
    static int randInt(int a, int b);
    static double randNumber(double a, double b);

    // A new array: array's elements before index, then those of inserted, then the rest.
    static rt::Value insertArray(const rt::Value& array, const rt::Value& inserted, int index);

    // Whether a and b differ by less than 0.1.
    static bool cmpVar(double a, double b);
    // v rounded to n decimals with halves rounded up (-0.5 to 0 gives 0).
    static double RoundTo(double v, int n);
    // False when neither horizontal edge of the second rectangle lies within the first's width, or
    // neither vertical edge within its height; true otherwise (so a rectangle that holds the first
    // without touching its edges does not count).
    static bool RectBang(double x1, double y1, double w1, double h1, double x2, double y2, double w2, double h2);
};
