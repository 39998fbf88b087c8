#include "ArtSheets.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "PngFile.h"

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface loadPng(const std::filesystem::path& file) {
    Surface surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return surface;
}

void savePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    writeOpaquePng(surface, file);
}

}  // namespace

void writeContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& out) {
    constexpr int columns = 4, cellW = 380, cellH = 300, gap = 12;
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (cellW + gap) + gap, rows * (cellH + gap) + gap),
                  cairo_surface_destroy);
    Context cr(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.12, 0.12, 0.14);
    cairo_paint(cr.get());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Surface picture = loadPng(pictures[i]);
        const double w = cairo_image_surface_get_width(picture.get()), h = cairo_image_surface_get_height(picture.get());
        const double scale = std::min(cellW / w, cellH / h);
        const double x = gap + static_cast<double>(i % columns) * (cellW + gap) + (cellW - w * scale) / 2;
        const double y = gap + static_cast<double>(i / columns) * (cellH + gap) + (cellH - h * scale) / 2;
        cairo_save(cr.get());
        cairo_translate(cr.get(), x, y);
        cairo_scale(cr.get(), scale, scale);
        cairo_set_source_surface(cr.get(), picture.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
        cairo_paint(cr.get());
        cairo_restore(cr.get());
    }
    savePng(sheet.get(), out);
}

void writeMaskOverlay(const std::filesystem::path& picture, const MaskFile& mask, const std::filesystem::path& out) {
    const Surface surface = loadPng(picture);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    for (const MaskShape& shape : mask.shapes) {
        for (const Point& p : shape.outline) cairo_line_to(cr.get(), p.x, p.y);
        cairo_close_path(cr.get());
        cairo_set_source_rgba(cr.get(), 1, 0, 0.8, 0.18);
        cairo_fill_preserve(cr.get());
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_set_line_width(cr.get(), 3.5);
        cairo_stroke_preserve(cr.get());
        cairo_set_source_rgb(cr.get(), 1, 0.2, 0.9);
        cairo_set_line_width(cr.get(), 1.5);
        cairo_stroke(cr.get());
    }
    savePng(surface.get(), out);
}
