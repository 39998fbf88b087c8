#pragma once
// Where the numbers of a picture go: each item's number is set at a size and angle, and its mask
// shape (the ink's hull plus a margin) must lie inside the picture and clear of every other shape.
// Free placement picks, for each item, the best of many random candidates: far from the numbers
// already placed (so they spread over the whole picture) and over busy parts of the picture.
#include <string>
#include <vector>

#include "Canvas.h"
#include "Geometry.h"
#include "NumberFont.h"
#include "Prng.h"
#include "Scene.h"
#include "main/objects/olevels/LevelItemLists.h"

inline constexpr double maskMargin = 5;  // px between a number's ink and its shape's edge

struct PlacedNumber {
    LevelItemRow row;
    std::string text;
    bool bold = false;
    Point centre;
    double scale = 1;  // from the outline's reference size
    double angle = 0;  // radians
    Polygon inkHull;
    Polygon shape;
};

// Free placement keeps every shape clear of the barred boxes.
std::vector<PlacedNumber> layOutNumbers(const std::vector<LevelItemRow>& rows, const Scene& scene,
                                        const Canvas& backdrop, NumberFont& font, Prng& random,
                                        const std::vector<Box>& barred = {});
