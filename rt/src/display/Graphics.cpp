#include "rt/Graphics.h"

#include <cmath>

#include "rt/BitmapData.h"
#include "rt/Trace.h"

namespace rt {

void Graphics::changed() { ++version_; }

bool Graphics::acceptPoints(std::initializer_list<double> values) const {
    for (double v : values) {
        if (!std::isfinite(v)) {
            trace("Graphics: skipping a drawing command with a non-finite coordinate");
            return false;
        }
    }
    return true;
}

void Graphics::closeFill() {
    if (fill_ && !fillPath_.empty()) elements_.push_back(FilledPath{*fill_, std::move(fillPath_)});
    fillPath_.clear();
    closeStroke();
    fill_.reset();
}

void Graphics::closeStroke() {
    if (line_ && !strokePath_.empty()) elements_.push_back(StrokedPath{*line_, std::move(strokePath_)});
    strokePath_.clear();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    closeFill();
    fill_ = SolidFill{color & 0xFFFFFF, std::isfinite(alpha) ? alpha : 1};
    changed();
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth) {
    closeFill();
    if (!bitmap) {
        trace("Graphics: beginBitmapFill without a bitmap fills nothing");
        return;
    }
    fill_ = BitmapFill{std::move(bitmap), matrix, repeat, smooth};
    changed();
}

void Graphics::endFill() {
    closeFill();
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    closeStroke();
    if (std::isnan(thickness)) {
        line_.reset();
    } else {
        line_ = LineStyle{std::max(thickness, 0.0), color & 0xFFFFFF, std::isfinite(alpha) ? alpha : 1};
    }
    startSubpath(pen_);
    changed();
}

void Graphics::lineStyle() { lineStyle(std::numeric_limits<double>::quiet_NaN()); }

void Graphics::startSubpath(Point at) {
    pen_ = at;
    if (fill_) fillPath_.push_back({at, {}});
    if (line_) strokePath_.push_back({at, {}});
}

void Graphics::addSegment(const Segment& segment) {
    auto append = [&](Path& path) {
        if (path.empty()) path.push_back({pen_, {}});
        path.back().segments.push_back(segment);
    };
    if (fill_) append(fillPath_);
    if (line_) append(strokePath_);
    pen_ = segment.to;
    changed();
}

void Graphics::moveTo(double x, double y) {
    if (!acceptPoints({x, y})) return;
    startSubpath({x, y});
    changed();
}

void Graphics::lineTo(double x, double y) {
    if (!acceptPoints({x, y})) return;
    addSegment({pen_, {x, y}, {x, y}, false});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    if (!acceptPoints({controlX, controlY, anchorX, anchorY})) return;
    // The cubic with control points two thirds of the way to the quadratic's control point.
    Point control{controlX, controlY}, anchor{anchorX, anchorY};
    addSegment({pen_ + (control - pen_) * (2.0 / 3), anchor + (control - anchor) * (2.0 / 3), anchor, true});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY) {
    if (!acceptPoints({c1x, c1y, c2x, c2y, anchorX, anchorY})) return;
    addSegment({{c1x, c1y}, {c2x, c2y}, {anchorX, anchorY}, true});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    if (!acceptPoints({x, y, width, height})) return;
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    if (!acceptPoints({x, y, width, height, ellipseWidth, ellipseHeight})) return;
    double rx = std::clamp(ellipseWidth / 2, 0.0, std::abs(width) / 2);
    double ry = std::clamp(ellipseHeight / 2, 0.0, std::abs(height) / 2);
    if (rx == 0 || ry == 0) return drawRect(x, y, width, height);
    // Quarter ellipses as cubics: control points at kappa of the radius from the corner's ends.
    constexpr double kappa = 0.5522847498307936;
    double right = x + width, bottom = y + height;
    moveTo(x + rx, y);
    lineTo(right - rx, y);
    cubicCurveTo(right - rx + rx * kappa, y, right, y + ry - ry * kappa, right, y + ry);
    lineTo(right, bottom - ry);
    cubicCurveTo(right, bottom - ry + ry * kappa, right - rx + rx * kappa, bottom, right - rx, bottom);
    lineTo(x + rx, bottom);
    cubicCurveTo(x + rx - rx * kappa, bottom, x, bottom - ry + ry * kappa, x, bottom - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ry * kappa, x + rx - rx * kappa, y, x + rx, y);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    if (!acceptPoints({x, y, width, height})) return;
    drawRoundRect(x, y, width, height, std::abs(width), std::abs(height));
}

void Graphics::drawCircle(double x, double y, double radius) {
    if (!acceptPoints({x, y, radius})) return;
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::clear() {
    elements_.clear();
    fill_.reset();
    fillPath_.clear();
    line_.reset();
    strokePath_.clear();
    pen_ = {};
    changed();
}

std::vector<Graphics::Element> Graphics::elements() const {
    std::vector<Element> all = elements_;
    if (fill_ && !fillPath_.empty()) all.push_back(FilledPath{*fill_, fillPath_});
    if (line_ && !strokePath_.empty()) all.push_back(StrokedPath{*line_, strokePath_});
    return all;
}

bool Graphics::empty() const { return elements_.empty() && fillPath_.empty() && strokePath_.empty(); }

Rectangle Graphics::bounds(bool) const { return {}; }

bool Graphics::hitTest(Point) const { return false; }

}  // namespace rt
