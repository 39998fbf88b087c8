#pragma once
// Vector drawing commands recorded for a Shape or a Sprite.
//
// Fills: every subpath drawn between beginFill (or beginBitmapFill) and endFill (or the next begin)
// is filled together with the EVEN-ODD rule, so a shape drawn inside another in the same fill leaves
// a hole. Each subpath of a fill is closed implicitly. Lines use the line style current when they are
// drawn; a thickness of 0 (or less) is a hairline (one device pixel whatever the scale); no line
// style, lineStyle() without arguments or a NaN thickness draws no lines. Lines have round caps and
// joins, and lie above the fill they were drawn with.
//
// Bounds include half the line thickness; hit tests count the fill (even-odd) and the lines with
// their thickness. Non-finite coordinates are skipped with a trace line. Reading from several threads
// at once is safe; changing is not.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "rt/DrawingChanges.h"
#include "rt/Matrix.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace rt {

class BitmapData;

class Graphics {
public:
    struct SolidFill {
        std::uint32_t color = 0;  // 0xRRGGBB
        double alpha = 1;
    };
    struct BitmapFill {
        std::shared_ptr<BitmapData> bitmap;
        Matrix matrix;  // pattern space to the shape's space
        bool repeat = true;
        bool smooth = false;
    };
    using Fill = std::variant<SolidFill, BitmapFill>;

    struct LineStyle {
        double thickness = 0;  // 0: hairline
        std::uint32_t color = 0;
        double alpha = 1;
    };

    // One segment of a subpath: a line to `to`, or a cubic Bezier through c1, c2 to `to`
    // (quadratic curves are stored as their exact cubic equivalent).
    struct Segment {
        Point c1, c2, to;
        bool curve = false;
    };
    struct Subpath {
        Point start;
        std::vector<Segment> segments;
    };
    using Path = std::vector<Subpath>;

    // What the renderer draws, in order.
    struct FilledPath {
        Fill fill;
        Path path;
    };
    struct StrokedPath {
        LineStyle line;
        Path path;
    };
    using Element = std::variant<FilledPath, StrokedPath>;

    Graphics() = default;
    // Copies carry the drawing and the style in force; the outline cache is rebuilt on demand.
    Graphics(const Graphics& other);
    Graphics& operator=(const Graphics& other);

    void beginFill(std::uint32_t color, double alpha = 1);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    void lineStyle();  // no lines from here on
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // The corners are quarter ellipses of ellipseWidth x ellipseHeight (NaN height: the width);
    // both are clamped to the rectangle's size.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void clear();

    // Everything drawn so far, in drawing order; an open fill counts as if endFill had been called.
    const std::vector<Element>& elements() const { return elements_; }
    bool empty() const;
    Rectangle bounds(bool includeStrokes = true) const;
    bool hitTest(Point local) const;
    // Raised by every change, so that caches can tell when the drawing changed.
    std::uint64_t version() const { return version_; }

private:
    void closeFill();
    Path* openPath(std::optional<std::size_t>& open, bool filled);
    void addSegment(const Segment& segment);
    bool acceptPoints(std::initializer_list<double> values) const;
    void changed() {
        ++version_;
        noteDrawingChange();
    }

    // Flattened outlines for bounds and hit tests, rebuilt when the version changes. Guarded, so that
    // renderer threads may ask for bounds at the same time.
    struct Outline {
        std::vector<std::vector<Point>> polygons;
        bool filled = false;
        double halfThickness = 0;
    };
    const std::vector<Outline>& outlines() const;

    std::vector<Element> elements_;
    // The style in force, and the elements that take the next segments (indices into elements_).
    std::optional<Fill> fill_;
    std::optional<LineStyle> line_;
    std::optional<std::size_t> openFill_;
    std::optional<std::size_t> openStroke_;
    Point pen_;
    std::uint64_t version_ = 0;
    mutable std::mutex outlinesMutex_;
    mutable std::vector<Outline> outlines_;
    mutable std::uint64_t outlinesVersion_ = ~0ull;
};

}  // namespace rt
