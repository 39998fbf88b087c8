#pragma once

#include <string>
#include <string_view>

#include "engine/interface/elements/FormattedTextField.h"

// A read-only, multi-line, word-wrapped field that shows HTML text (the runtime's small subset),
// left-aligned, sized and placed in design units.
class OHtmlTextField : public FormattedTextField {
public:
    // The font source is a display container, an art class or null (this field's default format);
    // the colour is [hue in degrees, saturation, brightness]. Unscaled, the sizes are pixels.
    OHtmlTextField(double width, double height, const rt::Value& fontSource, double size, double spacing, bool border,
                   const rt::Value& colour, std::string_view html, double x, double y, bool scaled = true);

    std::string prText() const { return htmlText(); }
    void prText(std::string_view html) { setHtmlText(html); }
};
