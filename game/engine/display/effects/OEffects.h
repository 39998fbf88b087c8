#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/OBM.h"
#include "engine/display/effects/OEffect.h"
#include "rt/Value.h"

// The registry of look effects by name, and the rendering of effect elements through the effect
// cache (OGlobal::LocalCache).
//
// An effect element is [cell 0 (not read), spec, scale, effect name, colour, filter, strength, x, y,
// and in a layout row name, index, visibility]; every cell is part of its cache key.
//
// Make caches when both cache switches are on and every cell of the element, at any depth, is a maker
// (function), an art class, a list, a text, a number, a truth value or empty; an element holding
// anything else (a display object built at run time) renders every time and leaves the cache alone.
// A miss sets the effect's look (Init with colour, filter, strength) and renders (Apply with spec,
// scale, x, y); a hit touches no effect. Every caller of a cached element gets a copy with pixels of
// its own; uncached, the caller gets the effect's own result.
//
// The key writes each cell with its length before it ("<length>:<text>") and a list between brackets,
// so different elements never share a key. A cell's text is: a maker's number (numbered 1, 2, ... in
// the order the key builder first meets them since the cache was last cleared, the counter kept in
// the cache under "functionsIndex"), an art class's name, a number in its shortest decimal form,
// "true" or "false", a text itself, "null" for an empty cell.
struct OEffects {
    // The registered effect, or null.
    static std::shared_ptr<OEffect> GetEffect(std::string_view name);
    static void RegisterEffect(std::string name, std::shared_ptr<OEffect> effect);
    // Passed to the named effect; ignored when no effect of that name is registered.
    static void RegisterColor(std::string_view effect, std::string name, rt::Value record);
    static void RegisterFilter(std::string_view effect, std::string name, rt::Value record);

    // Uncached rendering of an art object or art class: the effect's Init, then its Apply of
    // [SpriteLib, art]; null when the effect is not registered.
    static std::shared_ptr<OBM> Apply(const rt::Value& art, double scale, std::string_view effect,
                                      std::string_view colour, std::string_view filter, double strength = 1,
                                      double x = 0, double y = 0);
    // Renders an effect element through the cache; null when its effect is not registered.
    static std::shared_ptr<OBM> Make(const rt::Value& element);
    // The same, for a look that is only read (drawn into another): it may be the cache's own, so it
    // is not copied, and must not be drawn into.
    static std::shared_ptr<const OBM> Look(const rt::Value& element);

    // Runs the build of art a screen will show, with every look's filters applied ahead on a worker
    // thread (rt::rememberFiltersAhead) instead of in place, so that the screen's own build later
    // finds them made. What the build makes is only a draft to be thrown away: it touches neither the
    // cache nor its makers' numbers.
    static void Prepare(const std::function<void()>& build);
    // Prepare of the build of every row of a screen's table.
    static void PrepareRows(const rt::Value& rows);
    // Whether a Prepare build is running.
    static bool Preparing();
};
