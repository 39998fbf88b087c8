#include "rt/Renderer.h"

#include "rt/BitmapData.h"
#include "rt/Stage.h"

namespace rt {

struct Renderer::Caches {};

Renderer::Renderer() : caches_(std::make_unique<Caches>()) {}
Renderer::~Renderer() = default;

void Renderer::render(const Stage&, BitmapData&) {}
void Renderer::render(const Stage&, cairo_surface_t*) {}
void Renderer::draw(const DisplayObject&, cairo_t*, const Matrix&, const ColorTransform&) {}
void Renderer::registerPainter(std::type_index, ContentPainter) {}

}  // namespace rt
