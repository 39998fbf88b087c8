#pragma once
// The Pango context every text layout of this thread is made in: fonts from fontconfig (the shipped ones
// included), metrics that scale linearly with size. Hinting is off and neither glyph positions nor
// metrics are rounded, so a text twice the size measures exactly twice as wide at any scale.
#include <pango/pangocairo.h>

namespace rt {

// Remade after a font registration; layouts made in an older context should be remade too.
PangoContext* textContext();

}  // namespace rt
