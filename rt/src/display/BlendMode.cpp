/*
 * Converts blend modes to and from their lower-case names through one shared table.
 */
#include "rt/BlendMode.h"

#include <array>
#include <string>
#include <utility>

#include "rt/Trace.h"

namespace rt {
namespace {

constexpr std::array<std::pair<BlendMode, std::string_view>, 7> names{{
    {BlendMode::Normal, "normal"},
    {BlendMode::Layer, "layer"},
    {BlendMode::Multiply, "multiply"},
    {BlendMode::Screen, "screen"},
    {BlendMode::Add, "add"},
    {BlendMode::Alpha, "alpha"},
    {BlendMode::Erase, "erase"},
}};

}  // namespace

BlendMode blendModeFromName(std::string_view name) {
    for (auto [mode, modeName] : names) {
        if (modeName == name) return mode;
    }
    trace("BlendMode: unknown blend mode \"" + std::string(name) + "\"; using normal");
    return BlendMode::Normal;
}

// The enum value is the index here, so the order of the table must match the numeric values of
// BlendMode, starting at 0.
std::string_view blendModeName(BlendMode mode) { return names[static_cast<std::size_t>(mode)].second; }

}  // namespace rt
