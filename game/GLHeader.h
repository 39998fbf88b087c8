#pragma once

#include <string>

#include "rt/Value.h"

// The skin's one-line header maker and the text rules every text maker of the skin shares. It
// belongs with the skin's other makers (GL) and keeps their conventions: drawn in the skin's font
// art "UI_OFont" through the "GEL" look, placed at the position snapped down to a whole pixel.
struct GLHeader {
    // Row maker [Header, w, h, colour, text, x, y, name, index, visible]: an OBitmap of the text (a
    // number shows as its decimal text) in one line of size h, centred in w x h, in the colour with
    // the text filter of h (at most "text 90") at strength 1.
    static const rt::Value& Header();

    // The letter spacing of a text of that size: round(1 + size / 70), halves up.
    static double TextSpacing(double size);
    // The text filter of a text of that size: "text " and round(size / 10) x 10 (halves up) kept
    // within low and high.
    static std::string TextFilter(double size, int low, int high);
    // The skin's font art.
    static rt::Value Font();
};
