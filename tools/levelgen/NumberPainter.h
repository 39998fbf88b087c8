#pragma once
// Draws the placed numbers in colours taken from the picture around each one: mostly as a tint
// that darkens or lightens the picture under the glyph, with the local hue turned a little, just
// strong enough to look different by a chosen amount: enough for a patient eye, not at a glance.
#include <vector>

#include "Canvas.h"
#include "NumberFont.h"
#include "NumberLayout.h"
#include "Prng.h"
#include "Scene.h"

void paintNumbers(Canvas& canvas, const std::vector<PlacedNumber>& numbers, const NumberStyle& style,
                  NumberFont& font, Prng& random);
