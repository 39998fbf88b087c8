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

Lab labOf(std::uint32_t p) {
    return toLab({((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0});
}

// The pixels of one number's shape in a picture: which are ink, which bare, and their colours.
class ShapePixels {
public:
    ShapePixels(cairo_surface_t* picture, const InkCoverage& coverage, const Polygon& shape) {
        cairo_surface_flush(picture);
        coverage.flush();
        const Box box = bounds(shape);
        x0_ = std::max(0, static_cast<int>(box.left));
        y0_ = std::max(0, static_cast<int>(box.top));
        width_ = std::min(cairo_image_surface_get_width(picture), static_cast<int>(std::ceil(box.right))) - x0_;
        height_ = std::min(cairo_image_surface_get_height(picture), static_cast<int>(std::ceil(box.bottom))) - y0_;
        if (width_ <= 0 || height_ <= 0) width_ = height_ = 0;
        kinds_.resize(static_cast<std::size_t>(width_) * height_, Kind::none);
        colours_.resize(kinds_.size());
        inside_.resize(kinds_.size());
        const unsigned char* data = cairo_image_surface_get_data(picture);
        const int stride = cairo_image_surface_get_stride(picture);
        for (int y = 0; y < height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y + y0_) * stride);
            for (int x = 0; x < width_; ++x) {
                const int px = x + x0_, py = y + y0_;
                if (!contains(shape, {px + 0.5, py + 0.5})) continue;
                const std::size_t at = index(x, y);
                inside_[at] = true;
                if (coverage.foregroundAt(px, py) > foregroundCoverage) continue;
                const double covered = coverage.inkAt(px, py);
                if (covered >= inkCoverage) {
                    kinds_[at] = Kind::ink;
                    ++inkPixels_;
                } else if (covered <= bareCoverage) {
                    kinds_[at] = Kind::bare;
                } else {
                    continue;
                }
                colours_[at] = labOf(row[px]);
            }
        }
    }

    int inkPixels() const { return inkPixels_; }

    // The ink against the bare picture, window by window.
    double contrast() const {
        return contrastOf([&](int x, int y) { return kindAt(x, y) == Kind::ink; },
                          [&](int x, int y) { return kindAt(x, y) == Kind::bare; });
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    Kind kindAt(int x, int y) const {
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? Kind::none : kinds_[index(x, y)];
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

    int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0;
    int inkPixels_ = 0;
    std::vector<Kind> kinds_;
    std::vector<Lab> colours_;
    std::vector<bool> inside_;
};

}  // namespace

double InkContrast::salience() const { return excess() * std::sqrt(inkPixels / referenceInkArea); }

double bareContrast(cairo_surface_t* bare, const InkCoverage& coverage, const Polygon& shape) {
    return ShapePixels(bare, coverage, shape).contrast();
}

InkContrast inkContrast(cairo_surface_t* picture, cairo_surface_t* bare, const InkCoverage& coverage,
                        const Polygon& shape, std::optional<double> bareContrastGiven) {
    const ShapePixels pixels(picture, coverage, shape);
    if (pixels.inkPixels() == 0) return {};
    return {pixels.contrast(), bareContrastGiven ? *bareContrastGiven : bareContrast(bare, coverage, shape),
            pixels.inkPixels()};
}
