/*
 * Turns path text into subpaths of straight and cubic segments. PathReader runs one command at a
 * time with arguments pulled from the scanner, and carries the current point, the subpath's start
 * and the last curve control from one command to the next. The first problem is stored and ends
 * the loop; the drawing methods check it before appending, so the path holds complete commands
 * only. appendArc() works without the reader and also serves rounded corners and ellipses.
 */
#include "art/SvgPathData.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "art/SvgValues.h"

namespace rt::svg {
namespace {

class PathReader {
public:
    explicit PathReader(std::string_view d) : scanner_(d) {}

    // A command letter stays in force for the arguments after it, so "L 1 1 2 2" draws two lines,
    // the second without a new letter.
    PathData read() {
        char command = 0;
        while (!scanner_.atEnd() && !result_.error) {
            char next = scanner_.peek();
            if (std::isalpha(static_cast<unsigned char>(next))) {
                command = next;
                scanner_.advance();
            } else if (command == 0 || command == 'Z' || command == 'z') {
                // Z takes no arguments, so a number after it would never be consumed and the loop
                // would run close() forever.
                fail(std::string("unexpected '") + next + "'");
                break;
            } else if (command == 'M' || command == 'm') {
                command = command == 'M' ? 'L' : 'l';  // coordinates after a move are lines
            }
            run(command);
        }
        return std::move(result_);
    }

private:
    void fail(std::string message) {
        if (!result_.error) result_.error = std::move(message);
    }

    // Gives 0 after a failure so that a command can read all its arguments; the drawing methods
    // then see the error and append nothing.
    double number() {
        auto value = scanner_.number();
        if (!value) fail("a number is missing");
        return value.value_or(0);
    }
    bool flag() {
        auto value = scanner_.flag();
        if (!value) fail("an arc flag is missing");
        return value.value_or(false);
    }
    // current_ changes only when a command has read its arguments, so the relative points of one
    // curve all count from its start.
    Point point(bool relative) {
        double x = number();
        double y = number();
        return relative ? Point{current_.x + x, current_.y + y} : Point{x, y};
    }

    void run(char command) {
        bool relative = std::islower(static_cast<unsigned char>(command));
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        if (result_.path.empty() && upper != 'M') return fail("the path does not start with a move");
        switch (upper) {
            case 'M': moveTo(point(relative)); break;
            case 'L': lineTo(point(relative)); break;
            case 'H': lineTo({number() + (relative ? current_.x : 0), current_.y}); break;
            case 'V': lineTo({current_.x, number() + (relative ? current_.y : 0)}); break;
            case 'C': {
                Point c1 = point(relative), c2 = point(relative), to = point(relative);
                cubicTo(c1, c2, to);
                break;
            }
            case 'S': {
                Point c2 = point(relative), to = point(relative);
                cubicTo(reflected(cubicControl_), c2, to);
                break;
            }
            case 'Q': {
                Point control = point(relative), to = point(relative);
                quadTo(control, to);
                break;
            }
            case 'T': quadTo(reflected(quadControl_), point(relative)); break;
            case 'A': arc(relative); break;
            case 'Z': close(); break;
            default: fail(std::string("unknown command '") + command + "'");
        }
        // Done after drawing, so S and T still see the control left by the command before; a C
        // followed by T finds none and uses the current point.
        if (upper != 'C' && upper != 'S') cubicControl_.reset();
        if (upper != 'Q' && upper != 'T') quadControl_.reset();
    }

    // The previous curve's last control point mirrored about the current point; the current point
    // itself when the previous command was no curve of that kind.
    Point reflected(const std::optional<Point>& control) const {
        // With the current point (10, 10) and a control at (8, 6) this gives (12, 14).
        return control ? Point{2 * current_.x - control->x, 2 * current_.y - control->y} : current_;
    }

    Graphics::Subpath& subpath() {
        // After Z a drawing command may follow without a move; it starts a new subpath at the
        // point close() went back to.
        if (!open_) {
            result_.path.push_back({current_, {}});
            start_ = current_;
            open_ = true;
        }
        return result_.path.back();
    }

    void moveTo(Point to) {
        if (result_.error) return;
        current_ = to;
        open_ = false;
        subpath();
    }
    void lineTo(Point to) {
        if (result_.error) return;
        subpath().segments.push_back({{}, {}, to, false});
        current_ = to;
    }
    void cubicTo(Point c1, Point c2, Point to) {
        if (result_.error) return;
        subpath().segments.push_back({c1, c2, to, true});
        current_ = to;
        cubicControl_ = c2;
    }
    void quadTo(Point control, Point to) {
        if (result_.error) return;
        // The cubic curve that traces the same quadratic: controls two thirds of the way to `control`.
        Point c1 = current_ + (control - current_) * (2.0 / 3);
        // From (0, 0) to (6, 0) with control (3, 3) the cubic controls are (2, 2) and (4, 2).
        Point c2 = to + (control - to) * (2.0 / 3);
        subpath().segments.push_back({c1, c2, to, true});
        current_ = to;
        quadControl_ = control;
    }
    void arc(bool relative) {
        double rx = number(), ry = number(), rotation = number();
        bool largeArc = flag(), sweep = flag();
        Point to = point(relative);
        if (result_.error) return;
        appendArc(subpath(), current_, rx, ry, rotation, largeArc, sweep, to);
        current_ = to;
    }
    void close() {
        if (!open_) return;
        auto& segments = subpath().segments;
        // A subpath already back at its start gets no extra zero-length line, and neither does a
        // lone move.
        if (!segments.empty() && !(segments.back().to == start_)) segments.push_back({{}, {}, start_, false});
        current_ = start_;
        open_ = false;
    }

    NumberScanner scanner_;
    PathData result_;
    Point current_, start_;
    bool open_ = false;
    std::optional<Point> cubicControl_, quadControl_;
};

// The signed angle from u to v.
double angleBetween(Point u, Point v) { return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y); }

}  // namespace

PathData parsePathData(std::string_view d) { return PathReader(d).read(); }

void appendArc(Graphics::Subpath& subpath, Point from, double rx, double ry, double xAxisRotationDegrees,
               bool largeArc, bool sweep, Point to) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    // Equal ends fix no ellipse, so nothing is added; a full turn has to come as several arcs, as
    // ellipse() does it.
    if (from == to) return;
    if (rx == 0 || ry == 0) {
        subpath.segments.push_back({{}, {}, to, false});
        return;
    }
    // From endpoints to centre (the SVG implementation notes, F.6.5 and F.6.6).
    double phi = xAxisRotationDegrees * std::numbers::pi / 180;
    double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    double x1 = cosPhi * dx + sinPhi * dy;
    double y1 = -sinPhi * dx + cosPhi * dy;
    // Above 1 when the ends are further apart than the ellipse can span: radii of 1 and ends 4
    // apart give 4, and the radii double to 2.
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {  // radii too small to reach: scale them up just enough
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Scaled-up radii make the numerator 0 up to rounding, and max() keeps a tiny negative out of
    // the root. Two ellipses of this size can pass through both ends; the flags choose the centre
    // through the sign.
    double factor = std::sqrt(std::max(0.0, numerator / denominator)) * (largeArc == sweep ? -1 : 1);
    double cx1 = factor * rx * y1 / ry;
    double cy1 = -factor * ry * x1 / rx;
    Point centre{cosPhi * cx1 - sinPhi * cy1 + (from.x + to.x) / 2, sinPhi * cx1 + cosPhi * cy1 + (from.y + to.y) / 2};
    double startAngle = angleBetween({1, 0}, {(x1 - cx1) / rx, (y1 - cy1) / ry});
    double sweepAngle = angleBetween({(x1 - cx1) / rx, (y1 - cy1) / ry}, {(-x1 - cx1) / rx, (-y1 - cy1) / ry});
    // atan2 gives -pi to pi, so the angle may run against the sweep flag; adding or taking a full
    // turn corrects it: -90 degrees with sweep becomes 270.
    if (!sweep && sweepAngle > 0) sweepAngle -= 2 * std::numbers::pi;
    if (sweep && sweepAngle < 0) sweepAngle += 2 * std::numbers::pi;

    // Cubic pieces of at most a quarter turn; k puts the controls on the tangents.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweepAngle) / (std::numbers::pi / 2) - 1e-9)));
    double step = sweepAngle / pieces;
    double k = 4.0 / 3 * std::tan(step / 4);
    auto onEllipse = [&](double angle, double along) {
        // The point at `angle` moved `along` its tangent, in the ellipse's rotated frame.
        double x = rx * (std::cos(angle) - along * std::sin(angle));
        double y = ry * (std::sin(angle) + along * std::cos(angle));
        return Point{centre.x + cosPhi * x - sinPhi * y, centre.y + sinPhi * x + cosPhi * y};
    };
    double angle = startAngle;
    for (int i = 0; i < pieces; ++i) {
        double next = angle + step;
        // The last piece ends on the given point itself, not on a computed one, so rounding leaves
        // no gap and close() can compare ends exactly.
        Point end = i + 1 == pieces ? to : onEllipse(next, 0);
        subpath.segments.push_back({onEllipse(angle, k), onEllipse(next, -k), end, true});
        angle = next;
    }
}

}  // namespace rt::svg
