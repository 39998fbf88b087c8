/*
 * Runs one task per picture, which writes that picture's crop sheet and overlay, then assembles
 * the contact sheet on the calling thread. Each task loads its own PNG and draws the outlines into
 * that same surface, so the order of steps inside a task matters. Thumbnails come back through
 * futures, which also carry a task's exception to the caller. Tasks share no Cairo surface and
 * only read the caller's list.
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

constexpr int columns = 4, cellW = 380, cellH = 300, gap = 12;
// The crops: the field's zooms, and how much of the picture each tile shows around a number.
constexpr double defaultZoom = 0.5, largestZoom = 1.5;
// A square of side px shows side / zoom picture pixels across: 120 / 0.5 = 240 in the far crop,
// 180 / 1.5 = 120 in the near one.
constexpr int farSide = 120, nearSide = 180, cropColumns = 4, labelH = 16;

Surface loadPng(const std::filesystem::path& file) {
    Surface surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // Cairo reports a failed load through an error surface, not a null pointer, so the status has
    // to be asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return surface;
}

void outlineShapes(cairo_surface_t* surface, const MaskFile& mask) {
    Context cr(cairo_create(surface), cairo_destroy);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    for (const MaskShape& shape : mask.shapes) {
        // With no current point the first cairo_line_to acts as a move. The last cairo_stroke
        // below clears the path, so the next shape is not joined to this one.
        for (const Point& p : shape.outline) cairo_line_to(cr.get(), p.x, p.y);
        cairo_close_path(cr.get());
        cairo_set_source_rgba(cr.get(), 1, 0, 0.8, 0.18);
        cairo_fill_preserve(cr.get());
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        // Wider than the coloured line drawn over it, so (3.5 - 1.5) / 2 = 1 px of black shows on
        // either side of that line.
        cairo_set_line_width(cr.get(), 3.5);
        cairo_stroke_preserve(cr.get());
        cairo_set_source_rgb(cr.get(), 1, 0.2, 0.9);
        cairo_set_line_width(cr.get(), 1.5);
        cairo_stroke(cr.get());
    }
}

Surface thumbnail(cairo_surface_t* picture) {
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    // The smaller ratio fits both sides and keeps the proportions: 800 x 1200 gives min(0.475,
    // 0.25) = 0.25, so 200 x 300. A picture smaller than the cell is enlarged.
    const double scale = std::min(cellW / w, cellH / h);
    Surface small(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w * scale), static_cast<int>(h * scale)),
                  cairo_surface_destroy);
    Context cr(cairo_create(small.get()), cairo_destroy);
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    return small;
}

// The part of the picture around `centre` drawn at `zoom` into a square of `side` px at (x, y).
void crop(cairo_t* cr, cairo_surface_t* picture, Point centre, double zoom, int side, double x, double y) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, side, side);
    // Clip and transformation last until cairo_restore, so the next label and crop are unaffected.
    // Where the square reaches past the picture's edge, the sheet's background stays.
    cairo_clip(cr);
    cairo_translate(cr, x + side / 2.0, y + side / 2.0);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, picture, -centre.x, -centre.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The whole picture at the default zoom, as at first glance; then every number, item by item: its
// name, its neighbourhood at the default zoom and beside it the number close up at the largest.
void writeCropSheet(cairo_surface_t* picture, const MaskFile& mask, const std::filesystem::path& file) {
    const int cellWidth = farSide + nearSide + 3 * gap, cellHeight = nearSide + labelH + gap;
    const int rows = (static_cast<int>(mask.shapes.size()) + cropColumns - 1) / cropColumns;
    const int wholeHeight = static_cast<int>(cairo_image_surface_get_height(picture) * defaultZoom) + gap;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cropColumns * cellWidth, wholeHeight + rows * cellHeight + gap),
                  cairo_surface_destroy);
    Context cr(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.12, 0.12, 0.14);
    cairo_paint(cr.get());
    cairo_save(cr.get());
    cairo_translate(cr.get(), gap, gap);
    cairo_scale(cr.get(), defaultZoom, defaultZoom);
    cairo_set_source_surface(cr.get(), picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    cairo_restore(cr.get());
    cairo_set_font_size(cr.get(), 13);
    for (std::size_t i = 0; i < mask.shapes.size(); ++i) {
        const MaskShape& shape = mask.shapes[i];
        const double x = gap + static_cast<double>(i % cropColumns) * cellWidth;
        // For a picture 1200 px high wholeHeight is 600 + 12 = 612, so the first row starts at 624
        // and the second 208 px lower.
        const double y = wholeHeight + gap + static_cast<double>(i / cropColumns) * cellHeight;
        const Point centre = bounds(shape.outline).centre();
        cairo_set_source_rgb(cr.get(), 0.9, 0.9, 0.9);
        cairo_move_to(cr.get(), x, y + labelH - 4);
        cairo_show_text(cr.get(), shape.id.c_str());
        crop(cr.get(), picture, centre, defaultZoom, farSide, x, y + labelH);
        crop(cr.get(), picture, centre, largestZoom, nearSide, x + farSide + gap, y + labelH);
    }
    writeOpaquePng(sheet.get(), file);
}

// The thumbnail and the crops are taken before the shapes are drawn over the picture.
Surface overlayAndThumbnail(const SheetPicture& entry) {
    const Surface picture = loadPng(entry.picture);
    Surface small = thumbnail(picture.get());
    std::filesystem::create_directories(entry.crops.parent_path());
    writeCropSheet(picture.get(), entry.mask, entry.crops);
    outlineShapes(picture.get(), entry.mask);
    std::filesystem::create_directories(entry.overlay.parent_path());
    writeOpaquePng(picture.get(), entry.overlay);
    return small;
}

}  // namespace

void writeArtSheets(const std::vector<SheetPicture>& pictures, const std::filesystem::path& contactSheet) {
    std::vector<std::future<Surface>> thumbnails;
    for (const SheetPicture& entry : pictures) {
        // A future from std::async waits for its task when destroyed, so no task outlives this
        // call or the entry it refers to, even when get() below throws.
        thumbnails.push_back(std::async(std::launch::async, overlayAndThumbnail, std::cref(entry)));
    }
    // Rounds up: 9 pictures take (9 + 3) / 4 = 3 rows; an empty list takes none and leaves a strip
    // one gap high.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (cellW + gap) + gap, rows * (cellH + gap) + gap),
                  cairo_surface_destroy);
    Context cr(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 0.12, 0.12, 0.14);
    cairo_paint(cr.get());
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        // Waits in list order, whichever task ends first, so the cells follow the given order.
        const Surface small = thumbnails[i].get();
        // Integer halving keeps the unscaled thumbnail on whole pixels: one 200 px wide moves in
        // by (380 - 200) / 2 = 90.
        const double x = gap + static_cast<double>(i % columns) * (cellW + gap) + (cellW - cairo_image_surface_get_width(small.get())) / 2;
        const double y = gap + static_cast<double>(i / columns) * (cellH + gap) + (cellH - cairo_image_surface_get_height(small.get())) / 2;
        cairo_set_source_surface(cr.get(), small.get(), x, y);
        cairo_paint(cr.get());
    }
    std::filesystem::create_directories(contactSheet.parent_path());
    writeOpaquePng(sheet.get(), contactSheet);
}
