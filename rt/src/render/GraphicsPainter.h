#pragma once
// Draws recorded vector drawing: even-odd fills (solid or bitmap pattern) and lines.
#include "render/PaintContext.h"
#include "rt/Graphics.h"

namespace rt {

void paintGraphics(const PaintContext& context, const Graphics& graphics, const Matrix& m, const ColorTransform& color);

}  // namespace rt
