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

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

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

double Canvas::lightnessSpread(const Box& box) const {
    const double w = box.width() / 3, h = box.height() / 3;
    double sum = 0, squares = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double l = luminance(averageColour({box.left + i * w, box.top + j * h, box.left + (i + 1) * w,
                                                      box.top + (j + 1) * h}));
            sum += l;
            squares += l * l;
        }
    }
    return std::sqrt(std::max(0.0, squares / 9 - (sum / 9) * (sum / 9)));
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
            const int delta = static_cast<int>(random.next() % (2 * amplitude + 1)) - amplitude;
            const auto channel = [&](int shift) {
                const int value = static_cast<int>((row[x] >> shift) & 0xFF) + delta;
                return static_cast<std::uint32_t>(std::clamp(value, 0, 255)) << shift;
            };
            row[x] = 0xFF000000u | channel(16) | channel(8) | channel(0);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

void Canvas::writePng(const std::filesystem::path& file) const {
    writeOpaquePng(surface_, file);
}
