/*
 * Intersects and joins rectangles by comparing their edges.
 */
#include "rt/Rectangle.h"

#include <algorithm>

namespace rt {

Rectangle Rectangle::intersection(const Rectangle& other) const {
    if (isEmpty() || other.isEmpty()) return {};
    Rectangle r = fromEdges(std::max(left(), other.left()), std::max(top(), other.top()),
                            std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    // Rectangles that lie apart give crossed edges; the default Rectangle replaces them.
    return r.isEmpty() ? Rectangle{} : r;
}

Rectangle Rectangle::unionWith(const Rectangle& other) const {
    // An empty operand is left out, so that its position cannot stretch the union.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return fromEdges(std::min(left(), other.left()), std::min(top(), other.top()),
                     std::max(right(), other.right()), std::max(bottom(), other.bottom()));
}

}  // namespace rt
