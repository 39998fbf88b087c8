#pragma once
// What every painter of one pass shares: the context drawn on (in device space, identity matrix), the
// caches kept between frames and the frame's counters.
#include <cairo.h>

#include "render/SurfaceCache.h"
#include "rt/Renderer.h"

namespace rt {

struct PaintContext {
    cairo_t* cr;
    SurfaceCache& cache;
    Renderer::Stats& stats;
};

}  // namespace rt
