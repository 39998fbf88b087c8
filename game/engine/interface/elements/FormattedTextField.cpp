/*
 * Stores and applies a text format, and derives one from a font source.
 */
#include "engine/interface/elements/FormattedTextField.h"

#include "engine/display/ODisplay.h"
#include "rt/DisplayObjectContainer.h"

void FormattedTextField::prFormat(const rt::TextFormat& format) {
    // Stored first, because ReapplyFormat reads iTextFormat.
    iTextFormat = format;
    setDefaultTextFormat(format);
    ReapplyFormat();
}

rt::TextFormat FormattedTextField::FormatFrom(const rt::Value& fontSource, double size, double spacing,
                                              const rt::Value& colour) const {
    rt::TextFormat format = defaultTextFormat();
    auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ODisplay::ArtObject(fontSource));
    if (art && art->numChildren() > 0) {
        if (auto* font = dynamic_cast<rt::TextField*>(art->getChildAt(0).get())) format = font->defaultTextFormat();
    }
    // Only size, spacing and colour are replaced; the rest, such as the font, stays as the source
    // has it.
    format.size = size;
    format.letterSpacing = spacing;
    format.color = ODisplay::HSBToRGB(colour[0].toNumber(), colour[1].toNumber(), colour[2].toNumber());
    return format;
}
