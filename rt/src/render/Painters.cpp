#include "render/Painters.h"

#include <optional>
#include <utility>
#include <vector>

namespace rt {
namespace {

struct Registered {
    std::function<bool(const DisplayObject&)> matches;
    Renderer::ContentPainter painter;
};

std::vector<Registered>& painters() {
    static std::vector<Registered> registered;
    return registered;
}

std::optional<Renderer::FilterSupport>& installedFilters() {
    static std::optional<Renderer::FilterSupport> support;
    return support;
}

}  // namespace

void Renderer::registerPainter(std::function<bool(const DisplayObject&)> matches, ContentPainter painter) {
    painters().push_back({std::move(matches), std::move(painter)});
}

void Renderer::installFilterSupport(FilterSupport support) { installedFilters() = std::move(support); }

const Renderer::ContentPainter* findPainter(const DisplayObject& object) {
    for (const auto& entry : painters()) {
        if (entry.matches(object)) return &entry.painter;
    }
    return nullptr;
}

const Renderer::FilterSupport* filterSupport() {
    auto& support = installedFilters();
    return support && support->reach && support->apply ? &*support : nullptr;
}

}  // namespace rt
