/*
 * Merges text formats property by property, where a property may be unset. Overlaying lets the
 * upper format win wherever it is set, and intersecting keeps only what two formats agree on.
 * Resolving overlays a format on a complete set of defaults, so each property of the result has a
 * value and can be dereferenced.
 */
#include "rt/TextFormat.h"

#include "rt/Fonts.h"

namespace rt {
namespace {

// Applies one operation to every property of three formats, so that a new property is added in one place.
template <class Operation>
TextFormat combine(const TextFormat& first, const TextFormat& second, Operation operation) {
    TextFormat result;
    operation(result.font, first.font, second.font);
    operation(result.size, first.size, second.size);
    operation(result.color, first.color, second.color);
    operation(result.bold, first.bold, second.bold);
    operation(result.letterSpacing, first.letterSpacing, second.letterSpacing);
    operation(result.align, first.align, second.align);
    operation(result.leading, first.leading, second.leading);
    operation(result.url, first.url, second.url);
    return result;
}

const TextFormat& defaults() {
    static const TextFormat format{std::string(Fonts::DEFAULT_FAMILY), 12.0, 0u, false, 0.0, TextAlign::Left, 0.0,
                                   std::string()};
    return format;
}

}  // namespace

TextFormat TextFormat::overlaidWith(const TextFormat& over) const {
    return combine(*this, over, [](auto& out, const auto& under, const auto& top) { out = top ? top : under; });
}

TextFormat TextFormat::commonWith(const TextFormat& other) const {
    return combine(*this, other, [](auto& out, const auto& a, const auto& b) {
        // The result starts with nothing set, so a differing property stays unset: bold true
        // against bold false leaves bold unset, which differs from false.
        if (a == b) out = a;
    });
}

TextFormat TextFormat::resolved() const { return defaults().overlaidWith(*this); }

}  // namespace rt
