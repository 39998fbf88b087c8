#include "InkContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Colour.h"

namespace {

// A pixel is ink when the paint covers most of it and bare when it covers none of it; the
// antialiased edge between the two counts for neither.
constexpr double inkCoverage = 0.75, bareCoverage = 0.02, foregroundCoverage = 0.02;
constexpr int windowRadius = 3;  // windows of 7 x 7 px
constexpr int leastOfAKind = 4;  // pixels of each kind for a window to count
// A patch's darkness shows at a glance less than the same difference along its strokes.
constexpr double darknessWeight = 0.5;

// Sums of the Lab colours and counts of one set of pixels over every rectangle of the shape's box,
// each in constant time.
class AreaSums {
public:
    AreaSums(int width, int height)
        : width_(width + 1), height_(height + 1), sums_(static_cast<std::size_t>(width_) * height_) {}

    void add(int x, int y, Lab c) { sums_[index(x + 1, y + 1)] = {1, c.l, c.a, c.b}; }
    // Turns the pixels added into running sums; once, after adding.
    void accumulate() {
        for (int y = 1; y < height_; ++y) {
            for (int x = 1; x < width_; ++x) {
                Sum& s = sums_[index(x, y)];
                const Sum &left = sums_[index(x - 1, y)], &up = sums_[index(x, y - 1)], &both = sums_[index(x - 1, y - 1)];
                s = {s.count + left.count + up.count - both.count, s.l + left.l + up.l - both.l,
                     s.a + left.a + up.a - both.a, s.b + left.b + up.b - both.b};
            }
        }
    }
    // The count and mean colour in the window around (x, y), clipped to the box.
    std::pair<int, Lab> window(int x, int y) const {
        const int x0 = std::max(0, x - windowRadius), y0 = std::max(0, y - windowRadius);
        const int x1 = std::min(width_ - 1, x + windowRadius + 1), y1 = std::min(height_ - 1, y + windowRadius + 1);
        const Sum &a = sums_[index(x1, y1)], &b = sums_[index(x0, y1)], &c = sums_[index(x1, y0)], &d = sums_[index(x0, y0)];
        const double count = a.count - b.count - c.count + d.count;
        if (count < 0.5) return {0, {}};
        return {static_cast<int>(count + 0.5),
                {(a.l - b.l - c.l + d.l) / count, (a.a - b.a - c.a + d.a) / count, (a.b - b.b - c.b + d.b) / count}};
    }

private:
    struct Sum {
        double count = 0, l = 0, a = 0, b = 0;
    };
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_, height_;
    std::vector<Sum> sums_;
};

enum class Kind : unsigned char { none, ink, bare };

// The pixels of one number's shape in a picture as seen at a zoom, each screen pixel the mean of
// its square of picture pixels: which are ink, which bare, and their colours.
class ShapePixels {
public:
    ShapePixels(cairo_surface_t* picture, const InkCoverage& coverage, const Polygon& shape, Viewing viewing)
        : step_(static_cast<int>(viewing)) {
        cairo_surface_flush(picture);
        coverage.flush();
        const Box box = bounds(shape);
        const int left = std::max(0, static_cast<int>(box.left)), top = std::max(0, static_cast<int>(box.top));
        const int right = std::min(cairo_image_surface_get_width(picture), static_cast<int>(std::ceil(box.right)));
        const int bottom = std::min(cairo_image_surface_get_height(picture), static_cast<int>(std::ceil(box.bottom)));
        width_ = std::max(0, (right - left + step_ - 1) / step_);
        height_ = std::max(0, (bottom - top + step_ - 1) / step_);
        kinds_.resize(static_cast<std::size_t>(width_) * height_, Kind::none);
        colours_.resize(kinds_.size());
        inside_.resize(kinds_.size());
        const unsigned char* data = cairo_image_surface_get_data(picture);
        const int stride = cairo_image_surface_get_stride(picture);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                Cell cell;
                for (int py = top + y * step_; py < std::min(bottom, top + (y + 1) * step_); ++py) {
                    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride);
                    for (int px = left + x * step_; px < std::min(right, left + (x + 1) * step_); ++px) {
                        if (!contains(shape, {px + 0.5, py + 0.5})) continue;
                        cell.add(row[px], coverage.inkAt(px, py), coverage.foregroundAt(px, py));
                    }
                }
                classify(x, y, cell);
            }
        }
    }

    int inkPixels() const { return inkPixels_; }

    Shown shown() const {
        const auto isInk = [&](int x, int y) { return kindAt(x, y) == Kind::ink; };
        const auto isBare = [&](int x, int y) { return kindAt(x, y) == Kind::bare; };
        return {contrastOf(isInk, isBare), std::abs(meanLightness(Kind::ink) - meanLightness(Kind::bare))};
    }

private:
    // The picture pixels of one screen pixel that lie in the shape.
    struct Cell {
        int count = 0, inkCount = 0;
        double r = 0, g = 0, b = 0, ink = 0, foreground = 0;

        void add(std::uint32_t p, double inkCover, double foregroundCover) {
            ++count;
            r += ((p >> 16) & 0xFF) / 255.0, g += ((p >> 8) & 0xFF) / 255.0, b += (p & 0xFF) / 255.0;
            ink += inkCover;
            foreground = std::max(foreground, foregroundCover);
            if (inkCover >= inkCoverage && foregroundCover <= foregroundCoverage) ++inkCount;
        }
    };

    void classify(int x, int y, const Cell& cell) {
        if (2 * cell.count < step_ * step_) return;
        const std::size_t at = index(x, y);
        inside_[at] = true;
        inkPixels_ += cell.inkCount;
        if (cell.foreground > foregroundCoverage) return;
        const double covered = cell.ink / cell.count;
        if (covered >= inkCoverage) kinds_[at] = Kind::ink;
        else if (covered <= bareCoverage) kinds_[at] = Kind::bare;
        else return;
        colours_[at] = toLab({cell.r / cell.count, cell.g / cell.count, cell.b / cell.count});
    }

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    Kind kindAt(int x, int y) const {
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? Kind::none : kinds_[index(x, y)];
    }

    double meanLightness(Kind kind) const {
        double sum = 0;
        int count = 0;
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            if (kinds_[i] == kind) sum += colours_[i].l, ++count;
        }
        return count ? sum / count : 0;
    }

    // In every window of the shape that holds enough of both sets, the difference of their mean
    // colours, weighted by the smaller count: the edge between the two is where a number shows.
    template <class InA, class InB>
    double contrastOf(InA inA, InB inB) const {
        AreaSums a(width_, height_), b(width_, height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (inA(x, y)) a.add(x, y, colours_[index(x, y)]);
                else if (inB(x, y)) b.add(x, y, colours_[index(x, y)]);
            }
        }
        a.accumulate();
        b.accumulate();
        double sum = 0, weight = 0;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (!inside_[index(x, y)]) continue;
                const auto [countA, meanA] = a.window(x, y);
                const auto [countB, meanB] = b.window(x, y);
                if (countA < leastOfAKind || countB < leastOfAKind) continue;
                const double w = std::min(countA, countB);
                sum += w * labDifference(meanA, meanB);
                weight += w;
            }
        }
        return weight > 0 ? sum / weight : 0;
    }

    int step_;
    int width_ = 0, height_ = 0;
    int inkPixels_ = 0;
    std::vector<Kind> kinds_;
    std::vector<Lab> colours_;
    std::vector<bool> inside_;
};

}  // namespace

double InkContrast::darknessExcess() const { return std::max(0.0, painted.darkness - bare.darkness); }

double InkContrast::salience() const {
    const double shown = excess() + (viewing == Viewing::defaultZoom ? darknessWeight * darknessExcess() : 0);
    return shown * std::sqrt(inkPixels / referenceInkArea);
}

Shown shownByItself(cairo_surface_t* bare, const InkCoverage& coverage, const Polygon& shape, Viewing viewing) {
    return ShapePixels(bare, coverage, shape, viewing).shown();
}

InkContrast inkContrast(cairo_surface_t* picture, cairo_surface_t* bare, const InkCoverage& coverage,
                        const Polygon& shape, Viewing viewing, std::optional<Shown> bareGiven) {
    const ShapePixels pixels(picture, coverage, shape, viewing);
    if (pixels.inkPixels() == 0) return {};
    return {pixels.shown(), bareGiven ? *bareGiven : shownByItself(bare, coverage, shape, viewing), pixels.inkPixels(),
            viewing};
}
