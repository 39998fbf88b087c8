/*
 * Paints an advertised game's icon and banner in memory and returns each as a surface the caller
 * owns. Both follow the same order: a sky gradient fills the current path, a clip of the same
 * outline is set, and the emblem with its halo is painted inside it. The clip is then dropped, and
 * the icon gets its rim or the banner its title. Colours and the emblem function come from the
 * GameArt passed in; the title goes through TitleFont, whose constructor first makes the shipped
 * fonts current.
 */
#include "AdPictures.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cmath>

#include "ShippedFonts.h"

namespace {

// Fills whatever path the caller has set and uses it up, so the path must be added again before it
// can serve as a clip.
void fillSky(cairo_t* cr, const Palette& palette, double w, double h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    for (auto [offset, rgb] : {std::pair{0.0, palette.skyTop}, {1.0, palette.skyBottom}}) {
        cairo_pattern_add_color_stop_rgb(sky, offset, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0,
                                         (rgb & 255) / 255.0);
    }
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
}

// The halo is painted over the whole clip but reaches alpha 0 at side / 2 from the centre, so it
// leaves no edge. The scale then maps the emblem's unit square onto side x side pixels.
void emblem(cairo_t* cr, const GameArt& art, double x, double y, double side) {
    cairo_pattern_t* halo = cairo_pattern_create_radial(x + side / 2, y + side / 2, 0, x + side / 2, y + side / 2, side / 2);
    const std::uint32_t g = art.palette.glow;
    cairo_pattern_add_color_stop_rgba(halo, 0, ((g >> 16) & 255) / 255.0, ((g >> 8) & 255) / 255.0, (g & 255) / 255.0, 0.55);
    cairo_pattern_add_color_stop_rgba(halo, 1, ((g >> 16) & 255) / 255.0, ((g >> 8) & 255) / 255.0, (g & 255) / 255.0, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, side, side);
    art.drawEmblem(cr);
    cairo_restore(cr);
}

Surface newSurface(int w, int h) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
}

}  // namespace

TitleFont::TitleFont(const std::filesystem::path& fontDir) {
    FcConfigSetCurrent(configWithShippedFonts(fontDir));  // the configuration now belongs to fontconfig
}

TitleFont::~TitleFont() = default;

// Tries sizes in steps of 2 px until the title takes at most 3 lines and 150 px of height; 14 px
// or less is accepted as it is, which ends the loop.
void TitleFont::draw(cairo_t* cr, const std::string& title, double x, double y, double width, double size) const {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_text(layout, title.c_str(), -1);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    for (;; size -= 2) {
        PangoFontDescription* font = pango_font_description_from_string("Comfortaa Bold");
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        if ((h <= 150 && pango_layout_get_line_count(layout) <= 3) || size <= 14) {
            // Pango centres lines within the layout's width, so the layout starts half that width
            // left of x.
            cairo_move_to(cr, x - width / 2, y - h / 2.0);
            break;
        }
    }
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

Surface drawIcon(const GameArt& art) {
    Surface surface = newSurface(256, 256);
    cairo_t* cr = cairo_create(surface.get());
    roundedRect(cr, 4, 4, 248, 248, 44);
    fillSky(cr, art.palette, 256, 256);
    roundedRect(cr, 4, 4, 248, 248, 44);
    cairo_clip(cr);
    emblem(cr, art, 28, 28, 200);
    cairo_reset_clip(cr);
    // A 4 px line centred on this inset outline covers 4 to 8 px from the border, so its outer
    // edge meets the sky's edge.
    roundedRect(cr, 6, 6, 244, 244, 42);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_destroy(cr);
    return surface;
}

Surface drawBanner(const GameArt& art, const std::string& title, const TitleFont& font) {
    Surface surface = newSurface(512, 256);
    cairo_t* cr = cairo_create(surface.get());
    cairo_rectangle(cr, 0, 0, 512, 256);
    fillSky(cr, art.palette, 512, 256);
    cairo_rectangle(cr, 0, 0, 512, 256);
    cairo_clip(cr);
    emblem(cr, art, 16, 28, 200);
    cairo_reset_clip(cr);
    // The shadow goes first, 2 px right and 3 px below the title; equal width and size give both
    // the same line breaks.
    setColour(cr, 0x000000, 0.35);
    font.draw(cr, title, 372, 130, 256, 40);
    setColour(cr, art.palette.ink);
    font.draw(cr, title, 370, 127, 256, 40);
    cairo_destroy(cr);
    return surface;
}
