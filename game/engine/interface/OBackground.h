#pragma once
// The application's background: one image tiled over the whole stage, edge to edge in stage pixels
// and unscaled by the design, from the stage's top-left corner. A column or row is added for a stage
// that is not a whole number of tiles wide or high, but a stage narrower or lower than one tile gets
// no tile at all. All tiles share one bitmap.
#include <memory>
#include <vector>

#include "engine/display/OSprite.h"
#include "rt/Value.h"

class OBackground : public OSprite {
public:
    // Images are art classes (drawn at their natural size onto white) or bitmaps (used as they are).
    explicit OBackground(std::vector<rt::Value> images, int index = 0);

    int prIInd() const { return iIInd; }
    // Clamped to the list: the last image for an index past it; -1, drawing nothing, without a list.
    void prIInd(int index);
    void Make();

    // A display object of an image entry: a new instance of an art class, or the bitmap itself.
    static std::shared_ptr<rt::DisplayObject> Instance(const rt::Value& image);

private:
    std::vector<rt::Value> iImages;
    int iIInd = -1;
};
