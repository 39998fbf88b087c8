#pragma once
// Draws the placed numbers in colours taken from the picture around each one: mostly as a tint
// that darkens or lightens the picture under the glyph, with the local hue turned a little, at the
// strength at which the number stands out just as much as the scene's style asks (InkContrast) at
// the field's default zoom, and at least as much as it takes to be found at the largest: enough for
// a patient eye, not at a glance.
#include <vector>

#include "Canvas.h"
#include "InkCoverage.h"
#include "LevelArtValidator.h"
#include "NumberFont.h"
#include "NumberLayout.h"
#include "Prng.h"
#include "Scene.h"

// barePicture: the canvas as it is before any number is painted. The foreground things must already
// be marked in the coverage, as they hide part of a number; each number's paint is marked in its ink
// map here. Returns the numbers that no colouring keeps inside the band.
std::vector<std::size_t> paintNumbers(Canvas& canvas, const Canvas& barePicture, InkCoverage& coverage,
                                      const std::vector<PlacedNumber>& numbers, const NumberStyle& style,
                                      VisibilityBand band, NumberFont& font, Prng& random);
