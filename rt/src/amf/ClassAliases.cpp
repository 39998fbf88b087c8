// The registry of class aliases.
#include <algorithm>

#include "rt/Amf3.h"

namespace rt::amf3 {
namespace {

std::vector<ClassTraits>& registry() {
    static std::vector<ClassTraits> classes;
    return classes;
}

}  // namespace

// Aliases stay unique: registering a known alias overwrites its entry in place, while a new one is
// appended.
void registerClassAlias(ClassTraits traits) {
    auto& classes = registry();
    auto known = std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return c.alias == traits.alias; });
    if (known != classes.end()) *known = std::move(traits); else classes.push_back(std::move(traits));
}

// The pointer aims into the registry's vector, so it holds only until a new alias is added or the
// registry is cleared.
const ClassTraits* findClassAlias(std::string_view alias) {
    const auto& classes = registry();
    auto known = std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return c.alias == alias; });
    return known == classes.end() ? nullptr : &*known;
}

void clearClassAliases() { registry().clear(); }

}  // namespace rt::amf3
