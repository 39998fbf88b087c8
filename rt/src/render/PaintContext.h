#pragma once
// What every painter of one pass shares: the context drawn on (in device space, identity matrix), the
// caches kept between frames, the frame's counters, and where the objects of the tree draw this
// frame (device pixels, by object, from the damage tracker): an object that is not there, or not in
// the clip, is passed over with its subtree. Without them, every object is visited.
#include <cairo.h>

#include "render/DamageTracker.h"
#include "render/SurfaceCache.h"
#include "rt/Renderer.h"

namespace rt {

struct PaintContext {
    cairo_t* cr;
    SurfaceCache& cache;
    Renderer::Stats& stats;
    const DamageTracker* tracker = nullptr;
};

}  // namespace rt
