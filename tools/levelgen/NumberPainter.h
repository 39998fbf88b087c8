#pragma once
// Draws the placed numbers in colours taken from the picture around each one: the local colour
// with its hue turned a little and its lightness moved until the number stands out by a chosen
// contrast, enough for a patient eye but not at a glance.
#include <vector>

#include "Canvas.h"
#include "NumberFont.h"
#include "NumberLayout.h"
#include "Prng.h"
#include "Scene.h"

void paintNumbers(Canvas& canvas, const std::vector<PlacedNumber>& numbers, const NumberStyle& style,
                  NumberFont& font, Prng& random);
