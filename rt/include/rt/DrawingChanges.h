#pragma once
// A count of the changes to anything a display tree draws: an object's transform, look or place in the
// tree, a Graphics, a BitmapData, a text. The display classes raise it as they change; the renderer
// compares it with the count of its last frame to tell, without looking at the tree, that nothing changed.
//
// Every raise returns a value never returned before, which objects also keep as their revision
// (rt/DisplayObject.h). Safe from any thread.
#include <cstdint>

namespace rt {

std::uint64_t drawingChanges();
// Notes a change; returns the new count.
std::uint64_t noteDrawingChange();

}  // namespace rt
