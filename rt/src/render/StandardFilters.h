#pragma once
// The renderer's default filter support: the runtime's own filter chain (rt/filters).
#include "rt/Renderer.h"

namespace rt {

Renderer::FilterSupport standardFilterSupport();

}  // namespace rt
