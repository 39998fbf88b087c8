#pragma once
// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
//
// As in the game's platform, translate, scale, rotate and concat apply AFTER the transform already
// held: m.concat(n) maps a point through m first, then through n. Angles are in radians here; display
// objects take degrees. invert() of a singular matrix gives the identity and a trace line.
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace rt {

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);

    void identity() { *this = Matrix{}; }
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double radians);
    void concat(const Matrix& next);
    void invert();

    Matrix concatenated(const Matrix& next) const;
    Matrix inverted() const;

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned bounds of the transformed rectangle; an empty rectangle stays empty.
    Rectangle transformBounds(const Rectangle& r) const;

    double determinant() const { return a * d - b * c; }
    bool isIdentity() const { return *this == Matrix{}; }
    // No rotation, skew or scale: only a translation.
    bool isTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    bool isFinite() const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace rt
