/*
 * Keeps two 8-bit masks of equal size, one for ink and one for foreground, and packs them into the
 * colour channels of a single PNG. Drawing goes through the Cairo contexts, while reading goes
 * straight to the surfaces' bytes, so a flush has to come between them. read and write mirror each
 * other and must agree on the channels.
 */
#include "InkCoverage.h"

#include <cstdint>
#include <stdexcept>

#include "PngFile.h"

InkCoverage::Map::Map(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy),
      cr(cairo_create(surface.get()), cairo_destroy) {}

// The bounds test comes before the data is touched, so a 0 x 0 map answers 0 everywhere. Rows are
// stride bytes apart, which may be more than the width.
double InkCoverage::Map::at(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    return data[static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface.get()) + x] / 255.0;
}

InkCoverage::InkCoverage(int width, int height)
    : width_(width), height_(height), ink_(width, height), foreground_(width, height) {}

InkCoverage InkCoverage::read(const std::filesystem::path& file) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // The 0 x 0 result stands for failure: its size differs from that of a real picture, which is
    // how checkContrast notices.
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return InkCoverage(0, 0);
    const int width = cairo_image_surface_get_width(png.get()), height = cairo_image_surface_get_height(png.get());
    InkCoverage coverage(width, height);
    const unsigned char* from = cairo_image_surface_get_data(png.get());
    const int fromStride = cairo_image_surface_get_stride(png.get());
    unsigned char* ink = cairo_image_surface_get_data(coverage.ink_.surface.get());
    unsigned char* foreground = cairo_image_surface_get_data(coverage.foreground_.surface.get());
    // One stride serves both maps because they share format and width.
    const int stride = cairo_image_surface_get_stride(coverage.ink_.surface.get());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(y) * fromStride);
        for (int x = 0; x < width; ++x) {
            ink[y * stride + x] = static_cast<unsigned char>(row[x] >> 16);
            foreground[y * stride + x] = static_cast<unsigned char>(row[x] >> 8);
        }
    }
    // Cairo has to be told that the bytes were changed behind its back before it uses the surfaces
    // again.
    cairo_surface_mark_dirty(coverage.ink_.surface.get());
    cairo_surface_mark_dirty(coverage.foreground_.surface.get());
    return coverage;
}

void InkCoverage::flush() const {
    cairo_surface_flush(ink_.surface.get());
    cairo_surface_flush(foreground_.surface.get());
}

// Flushes by itself, so the caller may draw right up to this call.
void InkCoverage::write(const std::filesystem::path& file) const {
    flush();
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> both(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_), cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(both.get());
    const int stride = cairo_image_surface_get_stride(both.get());
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            // Adding a half undoes the division by 255 exactly despite rounding: byte 200 reads as
            // about 0.784 and comes back as 200.
            const auto ink = static_cast<std::uint32_t>(inkAt(x, y) * 255 + 0.5);
            const auto foreground = static_cast<std::uint32_t>(foregroundAt(x, y) * 255 + 0.5);
            row[x] = ink << 16 | foreground << 8;
        }
    }
    cairo_surface_mark_dirty(both.get());
    writeOpaquePng(both.get(), file);
}
