#pragma once
// Reads the SVG subset we author into a tree of groups and shapes.
//
// Elements: svg (width, height, viewBox), g, path, rect (rx, ry), circle, ellipse, line, polyline,
// polygon, and defs with linearGradient, radialGradient and their stops. Properties, as attributes or
// in a style attribute (which wins): transform, fill, fill-opacity, fill-rule, stroke, stroke-width,
// stroke-opacity, opacity, display (none skips the element) and visibility (hidden). Fills and strokes
// inherit from the enclosing groups; opacity applies to the element and what it holds.
//
// Fill rules: the display tree fills even-odd. A nonzero fill (the SVG default) with several subpaths
// that all run the same way is drawn as one fill per subpath, so overlapping parts stay filled; with
// subpaths running both ways the inner ones are holes either way. What remains different: a subpath
// crossing itself, and parts that overlap in a fill of both directions. Strokes have round joins and
// caps; a gradient stroke draws in its first stop's colour.
//
// The viewBox's mapping to width x height is folded into the matrix of each top-level element, so that
// the document's elements stay the direct children of the symbol. Everything outside the subset, and
// every value that cannot be read, gets a trace line naming the document and the element and is
// skipped; title, desc and metadata are skipped silently.
#include <string_view>

#include "art/SvgNode.h"

namespace rt::svg {

// A group node holding the document's elements; an empty group for a document that is no SVG.
Node readSvg(std::string_view xml, std::string_view documentName);

}  // namespace rt::svg
