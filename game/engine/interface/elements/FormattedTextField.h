#pragma once

#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/Value.h"

// A text field that keeps its own text format: the format set through prFormat is the default for
// new text and is laid over the whole current text.
class FormattedTextField : public rt::TextField {
public:
    const rt::TextFormat& prFormat() const { return iTextFormat; }
    void prFormat(const rt::TextFormat& format);

protected:
    // The format of the font source's text field (its first child, the source being a display
    // container or an art class, of which a new instance is made), or this field's default format when
    // there is none, with the size and letter spacing given (in pixels) and the colour given as
    // [hue in degrees, saturation, brightness].
    rt::TextFormat FormatFrom(const rt::Value& fontSource, double size, double spacing, const rt::Value& colour) const;
    // Applies the stored format again to the whole text.
    void ReapplyFormat() { setTextFormat(iTextFormat); }

    rt::TextFormat iTextFormat;
};
