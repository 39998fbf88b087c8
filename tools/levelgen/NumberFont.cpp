/*
 * Turns a text into a glyph outline centred on the origin, with the convex hull and height of its
 * ink, all at a reference size that callers scale from. The constructor prepares fontconfig, the
 * font map and the context; after that, each pair of text and weight is built on first request and
 * kept. Building throws when the font that Pango loads is not of the expected family.
 */
#include "NumberFont.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <stdexcept>

#include "ShippedFonts.h"

namespace {

constexpr double referenceSize = 100;  // px; outlines are flattened at this size
constexpr const char* family = "Comfortaa";

}  // namespace

// The members start as null and are released only if set, so a constructor that throws halfway
// still frees what it had made.
struct NumberFont::Pango {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    cairo_surface_t* scratch = nullptr;

    ~Pango() {
        if (context) g_object_unref(context);
        if (fontMap) g_object_unref(fontMap);
        if (scratch) cairo_surface_destroy(scratch);
    }
};

NumberFont::NumberFont(const std::filesystem::path& fontDir) : pango_(std::make_unique<Pango>()) {
    FcConfig* config = configWithShippedFonts(fontDir);
    // This replaces the current configuration of the whole process, and it comes before the font
    // map is made so that Pango looks fonts up in it.
    FcConfigSetCurrent(config);  // the configuration now belongs to fontconfig
    pango_->fontMap = pango_cairo_font_map_new();
    pango_->context = pango_font_map_create_context(pango_->fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit the outlines to the pixel grid at the reference size, a distortion that
    // later scaling and turning would carry along.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_->context, options);
    cairo_font_options_destroy(options);
    // One pixel is enough: the surface only carries a context for building paths, and nothing is
    // painted on it.
    pango_->scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
}

// Defaulted here because the unique_ptr can only delete Pango where that type is complete.
NumberFont::~NumberFont() = default;

const NumberOutline& NumberFont::outline(const std::string& text, bool bold) {
    const auto key = std::make_pair(text, bold);
    // Map entries stay where they are when others are added, so a returned reference holds as long
    // as this NumberFont lives.
    auto found = outlines_.find(key);
    if (found == outlines_.end()) found = outlines_.emplace(key, build(text, bold)).first;
    return found->second;
}

NumberOutline NumberFont::build(const std::string& text, bool bold) const {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family);
    pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description, referenceSize * PANGO_SCALE);

    // Pango falls back to another font instead of failing when a family is missing, so the loaded
    // font is asked for its name.
    PangoFont* font = pango_font_map_load_font(pango_->fontMap, pango_->context, description);
    PangoFontDescription* loaded = font ? pango_font_describe(font) : nullptr;
    const bool isOurFamily = loaded && std::string(pango_font_description_get_family(loaded)) == family;
    if (loaded) pango_font_description_free(loaded);
    if (font) g_object_unref(font);
    if (!isOurFamily) {
        pango_font_description_free(description);
        throw std::runtime_error(std::string("font family not available: ") + family);
    }

    PangoLayout* layout = pango_layout_new(pango_->context);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle inkBox, logicalBox;
    pango_layout_get_extents(layout, &inkBox, &logicalBox);
    const double inkX = static_cast<double>(inkBox.x) / PANGO_SCALE;
    const double inkY = static_cast<double>(inkBox.y) / PANGO_SCALE;
    const double inkW = static_cast<double>(inkBox.width) / PANGO_SCALE;
    const double inkH = static_cast<double>(inkBox.height) / PANGO_SCALE;

    cairo_t* cr = cairo_create(pango_->scratch);
    // Moves the middle of the ink box to the origin: ink starting at x = 10 and 40 wide is shifted
    // by -30.
    cairo_translate(cr, -(inkX + inkW / 2), -(inkY + inkH / 2));
    pango_cairo_update_context(cr, pango_->context);
    pango_cairo_layout_path(cr, layout);
    // Cairo hands a path back in the coordinates of the current matrix. Resetting it after the
    // path is laid keeps the shift in the copies; otherwise it would be undone.
    cairo_identity_matrix(cr);
    NumberOutline outline;
    outline.inkHeight = inkH;
    outline.path.reset(cairo_copy_path(cr), cairo_path_destroy);
    // Sets how far the flattened lines may stray from the curves, so it must precede the flat
    // copy.
    cairo_set_tolerance(cr, 0.05);
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    std::vector<Point> ink;
    // Each record is a header followed by its points, and length counts both: 2 for a move or
    // line, 1 for a close, which adds no new corner.
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& header = flat->data[i];
        if (header.header.type == CAIRO_PATH_MOVE_TO || header.header.type == CAIRO_PATH_LINE_TO) {
            ink.push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
        }
    }
    cairo_path_destroy(flat);
    outline.inkHull = convexHull(std::move(ink));
    cairo_destroy(cr);
    g_object_unref(layout);
    pango_font_description_free(description);
    return outline;
}
