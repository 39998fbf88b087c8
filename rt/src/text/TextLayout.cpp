/*
 * Turns formatted text into a Pango layout, measures it and paints it. update() has to run first:
 * it maps characters to UTF-8 byte offsets, stores the runs in bytes and then configures the
 * layout. Until then the measurements come back empty and paint() draws nothing. Callers count in
 * characters while Pango counts in bytes, so queries go through the offset table. Painting with a
 * colour transform uses a recoloured copy of the layout, which lasts until the next update().
 */
#include "text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "rt/Fonts.h"
#include "text/FormattedText.h"
#include "text/TextContext.h"
#include "text/Utf8.h"

namespace rt {
namespace {

constexpr double MIN_SIZE = 1;
constexpr double MAX_SIZE = 2048;

int pangoUnits(double pixels) { return static_cast<int>(std::lround(pixels * PANGO_SCALE)); }

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// A resolved format with sizes a layout can take: no NaN, no size below a pixel or absurdly large.
TextFormat sanitized(TextFormat format) {
    // The finite check comes before the clamp because NaN would pass through std::clamp unchanged.
    // An infinite size therefore becomes 12, not MAX_SIZE.
    format.size = std::clamp(finiteOr(*format.size, 12), MIN_SIZE, MAX_SIZE);
    format.letterSpacing = finiteOr(*format.letterSpacing, 0);
    format.leading = finiteOr(*format.leading, 0);
    return format;
}

// The caller owns the description and has to free it. The format must be resolved, since its
// properties are dereferenced unchecked.
PangoFontDescription* fontDescription(const TextFormat& format) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, Fonts::resolveFamily(*format.font).c_str());
    pango_font_description_set_absolute_size(description, *format.size * PANGO_SCALE);
    pango_font_description_set_weight(description, *format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return description;
}

// The list takes ownership of the attribute. The range is in bytes, with the end exclusive.
void insertAttribute(PangoAttrList* list, PangoAttribute* attribute, int begin, int end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

// Multiplying by 257 repeats the byte, so the full 16-bit range is reached: 0xFF becomes 0xFFFF
// and 0x80 becomes 0x8080.
guint16 channel16(std::uint32_t argb, int shift) { return static_cast<guint16>(((argb >> shift) & 0xFF) * 257); }

PangoAlignment pangoAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return PANGO_ALIGN_CENTER;
        case TextAlign::Right: return PANGO_ALIGN_RIGHT;
        default: return PANGO_ALIGN_LEFT;
    }
}

}  // namespace

TextLayout::~TextLayout() {
    if (tinted_) g_object_unref(tinted_);
    if (layout_) g_object_unref(layout_);
}

void TextLayout::update(const FormattedText& text, const Settings& settings) {
    // A layout stays tied to the context it was created with, so a changed text context needs a
    // new layout.
    if (!layout_ || pango_layout_get_context(layout_) != textContext()) {
        if (layout_) g_object_unref(layout_);
        layout_ = pango_layout_new(textContext());
    }
    // The recoloured copy holds the old text and metrics. Clearing the pointer makes layoutFor()
    // copy again, even for the same transform.
    if (tinted_) {
        g_object_unref(tinted_);
        tinted_ = nullptr;
    }

    std::string bytes;
    byteOffsets_.clear();
    for (char32_t c : text.chars()) {
        // Each entry is the byte count before its character: "a" followed by U+00E9 gives 0, 1
        // and, with the end entry, 3.
        byteOffsets_.push_back(static_cast<int>(bytes.size()));
        bytes += utf8::encode(std::u32string_view(&c, 1));
    }
    // The end entry keeps the table from being empty, which byteOffset() relies on, and gives the
    // last run its end.
    byteOffsets_.push_back(static_cast<int>(bytes.size()));

    runs_.clear();
    // Needs the finished offset table, because runs are stored as byte ranges.
    text.forEachRun([this](std::size_t begin, std::size_t end, const TextFormat& format) {
        runs_.push_back({byteOffset(begin), byteOffset(end), sanitized(format.resolved())});
    });

    TextFormat base = sanitized(settings.base.resolved());
    PangoFontDescription* description = fontDescription(base);
    pango_layout_set_font_description(layout_, description);
    pango_font_description_free(description);
    pango_layout_set_alignment(layout_, pangoAlignment(*base.align));
    pango_layout_set_spacing(layout_, pangoUnits(std::max(0.0, *base.leading)));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    // Pango reads -1 as no wrapping. The one-pixel minimum keeps a zero or negative width from
    // being taken that way.
    pango_layout_set_width(layout_, settings.wrapWidth ? pangoUnits(std::max(1.0, *settings.wrapWidth)) : -1);
    pango_layout_set_text(layout_, bytes.data(), static_cast<int>(bytes.size()));
    // Built from runs_, so the runs must be stored by now. The layout keeps its own reference to
    // the list, hence the unref below.
    PangoAttrList* list = attributes(ColorTransform{});
    pango_layout_set_attributes(layout_, list);
    pango_attr_list_unref(list);

    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    // Pango gives even an empty layout the height of a line, so the empty case is set explicitly.
    extent_ = text.empty() ? Rectangle{} : toPixels(logical);
}

// Returns a new list that the caller must unref. Byte ranges come from runs_, so the same runs can
// be recoloured without going through the text again.
PangoAttrList* TextLayout::attributes(const ColorTransform& color) const {
    PangoAttrList* list = pango_attr_list_new();
    for (const auto& run : runs_) {
        const auto& format = run.format;
        PangoFontDescription* description = fontDescription(format);
        insertAttribute(list, pango_attr_font_desc_new(description), run.beginByte, run.endByte);
        pango_font_description_free(description);
        // The format's own top byte is replaced by full opacity, so only the transform can make
        // text translucent.
        std::uint32_t argb = color.apply(0xFF000000u | (*format.color & 0xFFFFFF));
        insertAttribute(list, pango_attr_foreground_new(channel16(argb, 16), channel16(argb, 8), channel16(argb, 0)),
                        run.beginByte, run.endByte);
        if (argb >> 24 != 0xFF) {
            insertAttribute(list, pango_attr_foreground_alpha_new(channel16(argb, 24)), run.beginByte, run.endByte);
        }
        if (*format.letterSpacing != 0) {
            insertAttribute(list, pango_attr_letter_spacing_new(pangoUnits(*format.letterSpacing)), run.beginByte,
                            run.endByte);
        }
    }
    return list;
}

int TextLayout::lineCount() const { return layout_ ? pango_layout_get_line_count(layout_) : 0; }

int TextLayout::byteOffset(std::size_t index) const {
    // Indexes past the last character fall back to the end of the text.
    return byteOffsets_[std::min(index, byteOffsets_.size() - 1)];
}

std::optional<Rectangle> TextLayout::charBox(std::size_t index) const {
    // The table has one entry more than there are characters: for three characters, index 2 passes
    // (3 < 4) and index 3 does not.
    if (!layout_ || index + 1 >= byteOffsets_.size()) return std::nullopt;
    PangoRectangle box;
    pango_layout_index_to_pos(layout_, byteOffset(index), &box);
    if (box.width < 0) {  // right-to-left text
        box.x += box.width;
        box.width = -box.width;
    }
    return toPixels(box);
}

Rectangle TextLayout::caretBox(std::size_t index) const {
    if (!layout_) return {};
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_, byteOffset(index), &strong, nullptr);
    return toPixels(strong);
}

// The returned layout still belongs to this object. One recoloured copy is cached, so alternating
// between two transforms rebuilds the attributes each time.
PangoLayout* TextLayout::layoutFor(const ColorTransform& color) const {
    if (color.isIdentity()) return layout_;
    if (!tinted_ || !(tintedFor_ == color)) {
        // The copy carries over text, font and wrapping; only its attributes are replaced
        // afterwards.
        if (!tinted_) tinted_ = pango_layout_copy(layout_);
        PangoAttrList* list = attributes(color);
        pango_layout_set_attributes(tinted_, list);
        pango_attr_list_unref(list);
        tintedFor_ = color;
    }
    return tinted_;
}

void TextLayout::paint(cairo_t* cr, const ColorTransform& color) const {
    if (!layout_ || runs_.empty()) return;
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layoutFor(color));
}

Rectangle TextLayout::toPixels(const PangoRectangle& rect) {
    constexpr double unit = 1.0 / PANGO_SCALE;
    return {rect.x * unit, rect.y * unit, rect.width * unit, rect.height * unit};
}

}  // namespace rt
