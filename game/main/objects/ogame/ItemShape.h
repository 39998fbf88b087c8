#pragma once
// One item of a play field: the mask's shape of that item, held in a container of the same name so
// that the shape, drawn content that takes no input of its own, can take taps. Its place among the
// mask's children is the shape's.
#include "rt/Sprite.h"

class ItemShape : public rt::Sprite {
public:
    ItemShape(int number, int index) : iNumber(number), iIndex(index) {}

    // The number drawn in the picture, and the item's row in the level's item list.
    const int iNumber;
    const int iIndex;
};
