/*
 * Renders review images from level pictures: one overlay per picture with its mask shapes marked,
 * and one contact sheet of thumbnails. Each picture is handled by its own asynchronous task, which
 * loads it, scales a thumbnail, draws the shapes over the original and writes the overlay. The
 * calling thread collects the thumbnails in input order and places them on a grid. Surfaces and
 * contexts are held by unique_ptr with cairo's destroy functions, so they are released when an
 * exception passes through too.
 */
#include "ArtSheets.h"

#include <cairo.h>

#include <algorithm>
#include <future>
#include <memory>
#include <stdexcept>

#include "PngFile.h"

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels: each cell is followed by a gap and one more gap leads the row, so the sheet is 4 * (380
// + 12) + 12 = 1580 wide.
constexpr int columns = 4, cellW = 380, cellH = 300, gap = 12;

Surface loadPng(const std::filesystem::path& file) {
    Surface surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // On failure cairo returns a surface in an error state rather than null, so the status has to
    // be asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return surface;
}

void outlineShapes(cairo_surface_t* surface, const MaskFile& mask) {
    Context cr(cairo_create(surface), cairo_destroy);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    for (const MaskShape& shape : mask.shapes) {
        // On an empty path the first cairo_line_to acts as a move; the final cairo_stroke of each
        // shape empties the path for the next.
        for (const Point& p : shape.outline) cairo_line_to(cr.get(), p.x, p.y);
        cairo_close_path(cr.get());
        cairo_set_source_rgba(cr.get(), 1, 0, 0.8, 0.18);
        cairo_fill_preserve(cr.get());
        // A 3.5 px black line under a 1.5 px pink one leaves 1 px of black on either side, which
        // keeps the outline visible on light and dark pictures.
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_set_line_width(cr.get(), 3.5);
        cairo_stroke_preserve(cr.get());
        cairo_set_source_rgb(cr.get(), 1, 0.2, 0.9);
        cairo_set_line_width(cr.get(), 1.5);
        cairo_stroke(cr.get());
    }
}

Surface thumbnail(cairo_surface_t* picture) {
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    // The smaller ratio keeps the whole picture in the cell: 760 x 450 gives min(0.5, 0.67) = 0.5,
    // hence 380 x 225.
    const double scale = std::min(cellW / w, cellH / h);
    Surface small(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w * scale), static_cast<int>(h * scale)),
                  cairo_surface_destroy);
    Context cr(cairo_create(small.get()), cairo_destroy);
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), picture, 0, 0);
    // The filter belongs to the source pattern, so it must be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    return small;
}

// The thumbnail is taken before the shapes are drawn over the picture.
Surface overlayAndThumbnail(const SheetPicture& entry) {
    const Surface picture = loadPng(entry.picture);
    Surface small = thumbnail(picture.get());
    outlineShapes(picture.get(), entry.mask);
    std::filesystem::create_directories(entry.overlay.parent_path());
    writeOpaquePng(picture.get(), entry.overlay);
    return small;
}

}  // namespace

void writeArtSheets(const std::vector<SheetPicture>& pictures, const std::filesystem::path& contactSheet) {
    std::vector<std::future<Surface>> thumbnails;
    for (const SheetPicture& entry : pictures) {
        // The tasks hold references into pictures. Futures from std::async wait in their
        // destructors, so no task outlives this call, even when an exception ends it early.
        thumbnails.push_back(std::async(std::launch::async, overlayAndThumbnail, std::cref(entry)));
    }
    // Rounds up: 5 pictures need 2 rows, and none need 0.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (cellW + gap) + gap, rows * (cellH + gap) + gap),
                  cairo_surface_destroy);
    Context cr(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.12, 0.12, 0.14);
    cairo_paint(cr.get());
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        // Waits for this picture, whatever order the tasks finish in, and rethrows an exception
        // from its task.
        const Surface small = thumbnails[i].get();
        // Centres the thumbnail in its cell; for i = 5 the cell is column 1, row 1, with its
        // corner at (404, 324).
        const double x = gap + static_cast<double>(i % columns) * (cellW + gap) + (cellW - cairo_image_surface_get_width(small.get())) / 2;
        const double y = gap + static_cast<double>(i / columns) * (cellH + gap) + (cellH - cairo_image_surface_get_height(small.get())) / 2;
        cairo_set_source_surface(cr.get(), small.get(), x, y);
        cairo_paint(cr.get());
    }
    std::filesystem::create_directories(contactSheet.parent_path());
    writeOpaquePng(sheet.get(), contactSheet);
}
