/*
 * Keeps a table of effects by name and turns effect elements into bitmaps, reusing earlier results
 * from OGlobal::LocalCache. Make and Look share one path, which decides whether the element may be
 * cached, writes its key, and renders on a miss. The same cache also holds the makers' numbers
 * that keys are built from, so clearing it drops both together. Effects are shared objects that
 * remember their last look, so Init has to run before each Apply.
 */
#include "engine/display/effects/OEffects.h"

#include <map>

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/display/OBitmap.h"
#include "engine/display/ODisplay.h"
#include "rt/ArtRegistry.h"

namespace {

// Created on first use, so effects can be registered during static initialisation of other
// sources.
std::map<std::string, std::shared_ptr<OEffect>, std::less<>>& effects() {
    static std::map<std::string, std::shared_ptr<OEffect>, std::less<>> registry;
    return registry;
}

// Cannot clash with an element's key, which starts with a digit or a bracket.
constexpr std::string_view MAKER_COUNTER = "functionsIndex";

// Whether every cell, at any depth, is data that can be written into a key.
bool cacheable(const rt::Value& cell) {
    if (cell.isArray()) {
        for (const rt::Value& item : cell.asArray().items) {
            if (!cacheable(item)) return false;
        }
        return true;
    }
    return cell.isFunction() || cell.isArt() || cell.isString() || cell.isNumber() || cell.isBool() || cell.isNullish();
}

// The maker's number since the cache was last cleared; the first maker met is 1.
int makerNumber(const rt::Value& maker) {
    auto& cache = OGlobal::LocalCache();
    if (auto found = cache.find(maker); found != cache.end()) return found->second.toInt();
    rt::Value& counter = cache[rt::Value(MAKER_COUNTER)];
    counter = counter.toInt() + 1;
    cache[maker] = counter;
    return counter.toInt();
}

std::string cellText(const rt::Value& cell) {
    // May add a number to the cache, so even a lookup that misses can change it.
    if (cell.isFunction()) return std::to_string(makerNumber(cell));
    if (cell.isArt()) return cell.asArt() ? cell.asArt()->name() : "null";
    if (cell.isNullish()) return "null";
    if (cell.isNumber()) return rt::numberToString(cell.toNumber());
    return cell.toString();
}

// Each cell as "<length>:<text>", lists between brackets: no two different elements share a key.
void appendKey(std::string& key, const rt::Value& cell) {
    if (cell.isArray()) {
        key += '[';
        for (const rt::Value& item : cell.asArray().items) appendKey(key, item);
        key += ']';
        return;
    }
    // The length marks where a text ends: the list "a", "bc" gives [1:a2:bc] and "ab", "c" gives
    // [2:ab1:c], where bare texts would both read abc.
    std::string text = cellText(cell);
    key += std::to_string(text.size());
    key += ':';
    key += text;
}

std::shared_ptr<OBM> render(const rt::Value& element) {
    auto effect = OEffects::GetEffect(element[3].toString());
    if (!effect) return nullptr;
    effect->Init(element[4].toString(), element[5].toString(), element[6].toNumber());
    return effect->Apply(element[1], element[2].toNumber(), element[7].toNumber(), element[8].toNumber());
}

// The cache holds each OBM inside an element that shows it.
rt::Value cacheEntry(std::shared_ptr<OBM> obm) { return rt::Value(std::make_shared<OBitmap>(std::move(obm))); }

// The unchecked cast holds only for entries stored by cacheEntry; makers' numbers and their
// counter are plain numbers under other keys.
const std::shared_ptr<OBM>& cachedOBM(const rt::Value& entry) {
    return std::static_pointer_cast<OBitmap>(entry.asDisplay())->prOBM();
}

}  // namespace

std::shared_ptr<OEffect> OEffects::GetEffect(std::string_view name) {
    auto found = effects().find(name);
    return found == effects().end() ? nullptr : found->second;
}

// Replacing an effect also drops the colours and filters registered on the old one, while looks
// already cached under its name stay until the cache is cleared.
void OEffects::RegisterEffect(std::string name, std::shared_ptr<OEffect> effect) {
    effects()[std::move(name)] = std::move(effect);
}

void OEffects::RegisterColor(std::string_view effect, std::string name, rt::Value record) {
    if (auto target = GetEffect(effect)) target->RegisterColor(std::move(name), std::move(record));
}

void OEffects::RegisterFilter(std::string_view effect, std::string name, rt::Value record) {
    if (auto target = GetEffect(effect)) target->RegisterFilter(std::move(name), std::move(record));
}

std::shared_ptr<OBM> OEffects::Apply(const rt::Value& art, double scale, std::string_view effect,
                                     std::string_view colour, std::string_view filter, double strength, double x,
                                     double y) {
    auto target = GetEffect(effect);
    if (!target) return nullptr;
    target->Init(colour, filter, strength);
    return target->Apply(rt::Value::array({ODisplay::SpriteLib(), art}), scale, x, y);
}

namespace {
bool preparing = false;
}  // namespace

void OEffects::Prepare(const std::function<void()>& build) {
    struct Scope {
        Scope() { preparing = true; }
        // Runs on an exception too, so a failed build does not leave later renders in draft mode.
        ~Scope() { preparing = false; }
    } scope;
    build();
}

void OEffects::PrepareRows(const rt::Value& rows) {
    Prepare([&] {
        for (const rt::Value& row : rows.asArray().items) ElementRow::Build(row);
    });
}

bool OEffects::Preparing() { return preparing; }

namespace {

// The element's look, rendered or found in the cache, and whether the cache keeps it too.
std::pair<std::shared_ptr<OBM>, bool> cachedLook(const rt::Value& element) {
    // Drafts must stay out of the cache: while preparing, an effect may return its bitmap without
    // the filters, and a later hit would show that.
    if (preparing || !OGlobal::LocalCacheEnabled() || !OGlobal::UseLocalCache() || !cacheable(element)) {
        return {render(element), false};
    }
    std::string key;
    appendKey(key, element);
    auto& cache = OGlobal::LocalCache();
    if (auto found = cache.find(rt::Value(key)); found != cache.end()) return {cachedOBM(found->second), true};
    auto obm = render(element);
    // A null result is not stored, so an effect registered later is found on the next call.
    if (obm) cache[rt::Value(key)] = cacheEntry(obm);
    return {obm, true};
}

}  // namespace

std::shared_ptr<OBM> OEffects::Make(const rt::Value& element) {
    auto [obm, cached] = cachedLook(element);
    // A fresh miss is copied as well, because the cache already holds that same bitmap and the
    // caller may draw into its own.
    return obm && cached ? obm->Clone() : obm;
}

std::shared_ptr<const OBM> OEffects::Look(const rt::Value& element) { return cachedLook(element).first; }
