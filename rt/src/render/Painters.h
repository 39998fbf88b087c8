#pragma once
// The extension points of the renderer: painters of kinds the display module does not know, and the
// filters module.
#include <mutex>

#include "rt/Renderer.h"

namespace rt {

// The painter registered for the object's kind, or null.
const Renderer::ContentPainter* findPainter(const DisplayObject& object);
// The installed filter support, or null.
const Renderer::FilterSupport* filterSupport();

// Held while code from outside the renderer (painters, filters) runs: such code need not be safe to
// run from several bands at once. Recursive, since a filtered object may contain painted ones.
std::recursive_mutex& foreignCodeMutex();

}  // namespace rt
