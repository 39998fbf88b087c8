/*
 * Holds the registered painters and the one optional filter support for the whole process, and
 * answers lookups from them. Both are function statics, so they are built on first use.
 * Registering a painter raises a counter, which findPainter compares with the value its thread
 * last saw to decide whether its kept answers still hold.
 */
#include "render/Painters.h"

#include "render/StandardFilters.h"

#include <atomic>
#include <optional>
#include <typeindex>
#include <unordered_map>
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
    static std::optional<Renderer::FilterSupport> support = standardFilterSupport();
    return support;
}

// Bumped by every registration, so that the lookups each thread keeps by type start over.
std::atomic<int> registrations{0};

}  // namespace

void Renderer::registerPainter(std::function<bool(const DisplayObject&)> matches, ContentPainter painter) {
    painters().push_back({std::move(matches), std::move(painter)});
    // Growing the vector can move its entries, so pointers kept by findPainter are dropped at each
    // thread's next lookup.
    ++registrations;
}

void Renderer::installFilterSupport(FilterSupport support) { installedFilters() = std::move(support); }

void Renderer::installStandardFilterSupport() { installedFilters() = standardFilterSupport(); }

namespace {

const Renderer::ContentPainter* matchPainter(const DisplayObject& object) {
    // The first match in registration order wins.
    for (const auto& entry : painters()) {
        if (entry.matches(object)) return &entry.painter;
    }
    return nullptr;
}

}  // namespace

// A painter serves a kind, so the answer is kept by the object's type: matching costs casts.
const Renderer::ContentPainter* findPainter(const DisplayObject& object) {
    thread_local std::unordered_map<std::type_index, const Renderer::ContentPainter*> byType;
    thread_local int seen = -1;
    if (seen != registrations) {
        byType.clear();
        seen = registrations;
    }
    // The first object's answer, null included, serves all others of its type, so a matcher must
    // not depend on an object's state.
    auto [found, added] = byType.try_emplace(typeid(object), nullptr);
    if (added) found->second = matchPainter(object);
    return found->second;
}

std::recursive_mutex& foreignCodeMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

const Renderer::FilterSupport* filterSupport() {
    auto& support = installedFilters();
    // Support lacking either function counts as none, so callers need not test them.
    return support && support->reach && support->apply ? &*support : nullptr;
}

}  // namespace rt
