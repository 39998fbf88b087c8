/*
 * Answers hit tests by drawn shape or by bounding box, from the object's own graphics.
 */
#include "rt/Shape.h"

namespace rt {

bool Shape::hitTestContent(Point local, bool shapeFlag) const {
    return shapeFlag ? graphics_.hitTest(local) : graphics_.bounds().contains(local);
}

Rectangle Shape::ownContentBounds(bool includeStrokes) const { return graphics_.bounds(includeStrokes); }

}  // namespace rt
