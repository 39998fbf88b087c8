#pragma once

#include "rt/Value.h"

// The group maker of element rows and the default animator sets.
struct OInterface {
    // Row maker [OIObjectMake, child rows, animator set or null, x, y, name, index, visible]: a plain
    // interface object built from the child rows with that set, placed at (x, y). A group declares no
    // fields, so its rows carry no names.
    static const rt::Value& OIObjectMake();

    // A set that fades: show alpha 0 to 1, hide to 0, activate to 1, deactivate to 0.2 (the current
    // alpha as the start of all but the show), each in `steps` steps.
    static rt::Value FadeAnimators(int steps);

    // Fades of one step each, for banner groups.
    static const rt::Value& iDefAnimators();
    // The same values, for the skin's headers and texts.
    static const rt::Value& iDefSlowAnimators();
    // The arrow buttons of list boxes and sliders: fades of six steps, roll over to alpha 0.6 and
    // out to 1, press shrinking to scale 0.8 and unpress growing back, four steps each.
    static const rt::Value& iDefLBButtonAnimators();

    // Row makers of the widgets, named as the layout tables name them.
    // Row maker [OTabMake, page rows, width, height, value animator or null, animator set or null]:
    // the tab, left for the enclosing row to place.
    static const rt::Value& OTabMake();
    // Row maker [OCounterMake, digit rows, width, height, animator set or null]: the counter, left for
    // the enclosing row to place.
    static const rt::Value& OCounterMake();
    // Row maker [OInputTextFieldMake, width, height, font, size, letter spacing, border, colour, text,
    // max chars, x, y, name, index, visible]: the field, placed by itself.
    static const rt::Value& OInputTextFieldMake();
    // Row maker [OHtmlTextFieldMake, width, height, font or null, size, letter spacing, border, colour,
    // HTML text, x, y, name, index, visible]: the field, scaled and placed by itself.
    static const rt::Value& OHtmlTextFieldMake();
    // Row maker [OProgressMake, rows, animator set or null]: the bar, not placed.
    static const rt::Value& OProgressMake();
};
