#pragma once
// The extension points of the renderer: painters of kinds the display module does not know, and the
// filters module.
#include "rt/Renderer.h"

namespace rt {

// The painter registered for the object's kind, or null.
const Renderer::ContentPainter* findPainter(const DisplayObject& object);
// The installed filter support, or null.
const Renderer::FilterSupport* filterSupport();

}  // namespace rt
