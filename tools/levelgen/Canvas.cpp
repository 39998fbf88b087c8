/*
 * Keeps a picture in a cairo image surface with one drawing context, and offers copying, colour
 * measurement, grain and PNG output on it. The measuring methods and addGrain work on the pixel
 * memory directly, so they flush cairo's pending drawing first, and addGrain reports its changes
 * afterwards. A Patch saves the pixels around an outline when it is built, and restore puts those
 * inside the outline back after something has been drawn there. Boxes and outlines are in canvas
 * pixels.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "PngFile.h"
#include "Prng.h"

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

std::unique_ptr<Canvas> Canvas::copyOf(const Canvas& other) {
    auto copy = std::make_unique<Canvas>(other.width_, other.height_);
    cairo_set_source_surface(copy->cr_, other.surface_, 0, 0);
    // SOURCE replaces the new canvas's pixels, alpha included, instead of blending. OVER is
    // cairo's default and is set back for later drawing.
    cairo_set_operator(copy->cr_, CAIRO_OPERATOR_SOURCE);
    cairo_paint(copy->cr_);
    cairo_set_operator(copy->cr_, CAIRO_OPERATOR_OVER);
    return copy;
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Returns the mean of each channel from 0 to 1, leaving alpha out. The clamps keep at least one
// pixel, so count is never 0: on a canvas 100 wide, a box from 120 to 130 reads column 99.
Rgb Canvas::averageColour(const Box& box) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const int x0 = std::clamp(static_cast<int>(box.left), 0, width_ - 1);
    const int x1 = std::clamp(static_cast<int>(box.right), x0 + 1, width_);
    const int y0 = std::clamp(static_cast<int>(box.top), 0, height_ - 1);
    const int y1 = std::clamp(static_cast<int>(box.bottom), y0 + 1, height_);
    double r = 0, g = 0, b = 0;
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = x0; x < x1; ++x) {
            r += (row[x] >> 16) & 0xFF;
            g += (row[x] >> 8) & 0xFF;
            b += row[x] & 0xFF;
        }
    }
    const double count = 255.0 * (x1 - x0) * (y1 - y0);
    return {r / count, g / count, b / count};
}

// Cells run row by row from the top left; i = 5 is column 2 of row 1. The integer division i / 3
// picks the row.
std::array<Rgb, 9> Canvas::colourGrid(const Box& box) const {
    const double w = box.width() / 3, h = box.height() / 3;
    std::array<Rgb, 9> grid;
    for (int i = 0; i < 9; ++i) {
        const double x = box.left + (i % 3) * w, y = box.top + (i / 3) * h;
        grid[i] = averageColour({x, y, x + w, y + h});
    }
    return grid;
}

// Rates how busy an area is from 0 to 1, by the mean lightness difference between a pixel and
// those 2 px to its right and below, sampled at every second pixel.
double Canvas::detail(const Box& box) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const auto lightness = [&](int x, int y) {
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
        return (0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF)) / 255;
    };
    // Stops 2 px short of the right and bottom borders so that x + 2 and y + 2 stay inside. The
    // canvas must be at least 3 px each way for the clamp ranges to be valid.
    const int x0 = std::clamp(static_cast<int>(box.left), 0, width_ - 3);
    const int x1 = std::clamp(static_cast<int>(box.right), x0 + 1, width_ - 2);
    const int y0 = std::clamp(static_cast<int>(box.top), 0, height_ - 3);
    const int y1 = std::clamp(static_cast<int>(box.bottom), y0 + 1, height_ - 2);
    double sum = 0;
    int count = 0;
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2, ++count) {
            const double l = lightness(x, y);
            sum += std::abs(l - lightness(x + 2, y)) + std::abs(l - lightness(x, y + 2));
        }
    }
    // Every sample adds two differences, hence the 2. A mean of 0.005 or less maps to 0 and 0.05
    // or more to 1; 0.0275 gives 0.5.
    const double step = sum / (2 * std::max(1, count));
    return std::clamp((step - 0.005) / 0.045, 0.0, 1.0);
}

void Canvas::addGrain(double strength, std::uint64_t seed) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    Prng random(seed);
    const int amplitude = static_cast<int>(strength * 255);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            // A strength of 0.02 gives amplitude 5 and a delta from -5 to 5. The same delta goes
            // to all three channels, so the grain changes lightness rather than hue, except where
            // a channel is clamped.
            const int delta = static_cast<int>(random.next() % (2 * amplitude + 1)) - amplitude;
            const auto channel = [&](int shift) {
                const int value = static_cast<int>((row[x] >> shift) & 0xFF) + delta;
                return static_cast<std::uint32_t>(std::clamp(value, 0, 255)) << shift;
            };
            // Alpha is forced to full, so the canvas is opaque afterwards even at strength 0.
            row[x] = 0xFF000000u | channel(16) | channel(8) | channel(0);
        }
    }
    // Tells cairo that the pixels changed outside its own drawing calls.
    cairo_surface_mark_dirty(surface_);
}

void Canvas::writePng(const std::filesystem::path& file) const {
    writeOpaquePng(surface_, file);
}

// Copies the outline's bounding box, widened to whole pixels: from 10.4 to 20.2 it starts at 10
// and is 21 - 10 + 1 = 12 wide. Whole-pixel offsets let the copy go back without resampling.
Canvas::Patch::Patch(const Canvas& canvas, Polygon outline) : canvas_(canvas), outline_(std::move(outline)) {
    const Box box = bounds(outline_);
    left_ = static_cast<int>(std::floor(box.left));
    top_ = static_cast<int>(std::floor(box.top));
    const int width = static_cast<int>(std::ceil(box.right)) - left_ + 1;
    const int height = static_cast<int>(std::ceil(box.bottom)) - top_ + 1;
    copy_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(copy_);
    cairo_set_source_surface(cr, canvas.surface_, -left_, -top_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
}

Canvas::Patch::~Patch() { cairo_surface_destroy(copy_); }

// Draws through the canvas's own context, so the canvas must still exist and its current path must
// be empty, or the outline would extend that path. Can be called repeatedly, as the copy is left
// unchanged.
void Canvas::Patch::restore() const {
    cairo_t* cr = canvas_.cr_;
    cairo_save(cr);
    for (const Point& p : outline_) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, copy_, left_, top_);
    // SOURCE puts the saved pixels in place of the new ones rather than over them; cairo_restore
    // then drops both the operator and the clip.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
}
