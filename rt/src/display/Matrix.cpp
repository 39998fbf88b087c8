/*
 * Builds, combines and inverts 2D affine transforms, in which a point maps to x' = a*x + c*y + tx
 * and y' = b*x + d*y + ty. The scaling, rotating and inverting methods each work out a new matrix
 * and then assign it over this one. Order matters: what is concatenated later acts on the result
 * of what came before.
 */
#include "rt/Matrix.h"

#include <algorithm>
#include <cmath>

#include "rt/Trace.h"

namespace rt {

Matrix Matrix::rotation(double radians) {
    double cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

void Matrix::scale(double sx, double sy) { concat(scaling(sx, sy)); }

void Matrix::rotate(double radians) { concat(rotation(radians)); }

// This matrix acts first and next second, so next also transforms the old offset: tx = 10 followed
// by a plain scale of 2 gives tx = 20.
Matrix Matrix::concatenated(const Matrix& next) const {
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            tx * next.a + ty * next.c + next.tx,
            tx * next.b + ty * next.d + next.ty};
}

void Matrix::concat(const Matrix& next) { *this = concatenated(next); }

Matrix Matrix::inverted() const {
    double det = determinant();
    // NaN compares unequal to 0, so the isfinite test is what catches it, along with overflow.
    if (det == 0 || !std::isfinite(det)) {
        trace("Matrix: cannot invert a singular matrix; using the identity");
        return {};
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

void Matrix::invert() { *this = inverted(); }

Rectangle Matrix::transformBounds(const Rectangle& r) const {
    if (r.isEmpty()) return {};
    Point corners[] = {transformPoint({r.left(), r.top()}), transformPoint({r.right(), r.top()}),
                       transformPoint({r.left(), r.bottom()}), transformPoint({r.right(), r.bottom()})};
    // A rotation can make any corner the extreme one, so all four are compared.
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return Rectangle::fromEdges(left, top, right, bottom);
}

bool Matrix::isFinite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
           std::isfinite(ty);
}

}  // namespace rt
