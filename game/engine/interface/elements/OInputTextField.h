#pragma once

#include <string>
#include <string_view>

#include "engine/interface/elements/FormattedTextField.h"

// The editable one-line field of the text entry, sized and placed in design units (scaled once, at
// construction). The user may type only letters, digits, the blank, "@", ".", "_" and "-", up to
// the maximum; text written through prText is not filtered. A press on the field gives it the
// keyboard focus.
class OInputTextField : public FormattedTextField {
public:
    // The characters the user may type, in the form of rt::TextField::setRestrict.
    static constexpr std::string_view CHARACTERS = "A-Za-z0-9 @._\\-";

    // The font source is a display container or an art class whose first child is a text field
    // carrying the font; the colour is [hue in degrees, saturation, brightness].
    OInputTextField(double width, double height, const rt::Value& fontSource, double size, double spacing, bool border,
                    const rt::Value& colour, std::string_view text, int maxChars, double x, double y);

    // The text without the blanks at its ends; a text of blanks only reads as "".
    std::string prText() const;
    // An empty text writes one blank.
    void prText(std::string_view text);
};
