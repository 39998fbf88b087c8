#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "rt/Rectangle.h"
#include "rt/Value.h"

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

// Global state of the interface: the stage, the design scale that maps the 800 x 600 design space
// onto it, the frame rate, the application name, the modal lock and the effect cache.
//
// Design units: a stage pixel value is the design value times Scale(). The scale is computed once,
// by Rescale when the application root gets its stage; until then it is 1 and the viewport is
// 800 x 600 at (0, 0).
//
// The modal lock is one flag, not a count. Lock with an overlay lays a black rectangle of alpha 0.5
// over the whole stage, on top of everything, which takes every pointer input; a lock without
// overlay blocks nothing. Keys are never blocked.
//
// The effect cache is one map for the whole run. Its keys are texts, or maker functions compared by
// identity; what is stored under them is the effect registry's business. It is meant to be used only
// while both of its switches are on.
struct OGlobal {
    static constexpr int OS_unknown = -1;
    static constexpr int OS_iOS = 0;
    static constexpr int OS_Android = 1;
    static constexpr int OS_BlackBerry = 2;  // never detected

    static constexpr double DESIGN_WIDTH = 800;
    static constexpr double DESIGN_HEIGHT = 600;

    struct CacheKeyHash {
        std::size_t operator()(const rt::Value& key) const;
    };
    struct CacheKeyEqual {
        bool operator()(const rt::Value& a, const rt::Value& b) const { return a.strictEquals(b); }
    };
    using LocalCacheMap = std::unordered_map<rt::Value, rt::Value, CacheKeyHash, CacheKeyEqual>;

    static const std::shared_ptr<rt::Stage>& prStage();
    static void prStage(std::shared_ptr<rt::Stage> stage);

    static double Scale();
    // Computes the scale, the stage rectangle and the viewport from the stage's size (a stage must
    // be known); with move, puts the container's display position at the viewport's corner.
    static void Rescale(rt::DisplayObject& container, bool move = true);
    // The design area in stage pixels: round(800 x Scale) by round(600 x Scale), centred with the
    // spare pixels halved and rounded down.
    static const rt::Rectangle& ViewporRect();
    // (0, 0, stage width, stage height) as of the last Rescale.
    static const rt::Rectangle& StageRect();

    // The design value snapped down to a whole pixel.
    static double ScaleFloor(double value);
    static double ToGlobal(double value) { return value * Scale(); }
    static double ToLocal(double pixels) { return pixels / Scale(); }

    // Setting the frame rate also sets the stage's, once a stage is known.
    static int FPS();
    static void FPS(int framesPerSecond);

    // The stored form is the prefix "Brackenfold_" followed by the name given; it names the save file.
    static const std::string& AppName();
    static void AppName(std::string_view name);

    // OS_iOS for an operating-system name that contains "ipad" or "iphone", OS_Android for one that
    // contains "linux" (any case), else OS_unknown.
    static int defineOS(std::string_view osName);

    static void Lock(bool overlay = true);
    static void Unlock();
    static bool IsLock();

    static LocalCacheMap& LocalCache();
    static bool LocalCacheEnabled();
    static void LocalCacheEnabled(bool on);
    static bool UseLocalCache();
    static void UseLocalCache(bool on);
    // Empties the cache, maker-function numbers and their counter included.
    static void ClearLocalCache();
};
