#pragma once
// A Pango layout of formatted text, measured in pixels from the top-left corner of its first line.
// Each run's format becomes Pango attributes built here (never Pango markup), so text from outside is
// only ever characters.
#include <pango/pangocairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "rt/ColorTransform.h"
#include "rt/Rectangle.h"
#include "rt/TextFormat.h"

namespace rt {

class FormattedText;

class TextLayout {
public:
    struct Settings {
        TextFormat base;                   // the font of empty lines, the alignment and the leading
        std::optional<double> wrapWidth;   // lines break at words to fit; none: only at line breaks
    };

    TextLayout() = default;
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    void update(const FormattedText& text, const Settings& settings);

    // The text's logical extent: 0 x 0 for an empty text.
    Rectangle extent() const { return extent_; }
    int lineCount() const;
    // The box of one character (its share of letter spacing included); none past the end.
    std::optional<Rectangle> charBox(std::size_t index) const;
    // A zero-width box, a line high, before the character at index (index = length: after the last).
    Rectangle caretBox(std::size_t index) const;

    // Draws the text at the origin, every colour through the colour transform.
    void paint(cairo_t* cr, const ColorTransform& color) const;

private:
    struct Run {
        int beginByte, endByte;
        TextFormat format;  // resolved
    };

    PangoAttrList* attributes(const ColorTransform& color) const;
    PangoLayout* layoutFor(const ColorTransform& color) const;
    int byteOffset(std::size_t index) const;
    static Rectangle toPixels(const PangoRectangle& rect);

    PangoLayout* layout_ = nullptr;
    std::vector<int> byteOffsets_;  // of each character, and of the end
    std::vector<Run> runs_;
    Rectangle extent_;
    // The layout recoloured for the last colour transform that was not the identity.
    mutable PangoLayout* tinted_ = nullptr;
    mutable ColorTransform tintedFor_;
};

}  // namespace rt
