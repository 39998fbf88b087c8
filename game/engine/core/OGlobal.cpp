/*
 * Holds the interface's global state in one lazily created object and derives the view geometry
 * from the stage. Rescale reads the stage set through prStage and writes the scale, viewport and
 * stage rectangle together, and the unit conversions then rely on that scale. The lock and the
 * cache are independent of the geometry, apart from the overlay, which needs a stage to be shown
 * on.
 */
#include "engine/core/OGlobal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "rt/Sprite.h"
#include "rt/filters/FilterChain.h"
#include "rt/Stage.h"

namespace {

struct GlobalState {
    std::string appName;
    std::shared_ptr<rt::Stage> stage;
    OGlobal::LocalCacheMap localCache;
    std::shared_ptr<rt::Sprite> lockSprite;
    int fps = 60;
    double scale = 1;
    rt::Rectangle viewport{0, 0, OGlobal::DESIGN_WIDTH, OGlobal::DESIGN_HEIGHT};
    rt::Rectangle stageRect;
    // This file only stores the two switches; LocalCache hands out the map whatever they say, so
    // its users have to ask.
    bool localCacheEnabled = true;
    bool useLocalCache = true;
    bool locked = false;
};

// Never destroyed: it may hold display objects, whose destruction at exit would reach runtime
// registries that are gone by then.
GlobalState& state() {
    static auto* global = new GlobalState;
    return *global;
}

// Rounds to the nearest whole number, halves up.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The rectangle is in stage pixels, since the overlay becomes a direct child of the stage. Its
// size is the stage's at the time of locking.
std::shared_ptr<rt::Sprite> makeLockOverlay(const rt::Stage& stage) {
    auto overlay = std::make_shared<rt::Sprite>();
    overlay->setName("lockOverlay");
    overlay->graphics().beginFill(0x000000, 0.5);
    overlay->graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    overlay->graphics().endFill();
    return overlay;
}

}  // namespace

// Keys that CacheKeyEqual finds equal must hash alike, so any change here has to follow
// strictEquals.
std::size_t OGlobal::CacheKeyHash::operator()(const rt::Value& key) const {
    if (key.isString()) return std::hash<std::string>()(key.asString());
    if (key.isFunction()) return std::hash<const void*>()(&key.asFunction());
    return 0;  // other kinds are not expected as keys; equality still tells them apart
}

const std::shared_ptr<rt::Stage>& OGlobal::prStage() { return state().stage; }

void OGlobal::prStage(std::shared_ptr<rt::Stage> stage) { state().stage = std::move(stage); }

double OGlobal::Scale() { return state().scale; }

void OGlobal::Rescale(rt::DisplayObject& container, bool move) {
    auto& global = state();
    double width = global.stage->stageWidth(), height = global.stage->stageHeight();
    // Compares the proportions without dividing. A 1920 x 1080 stage gives 1,152,000 against
    // 864,000, so the height decides: scale 1.8, a 1440 x 1080 view and 240 pixels free on each
    // side. A 768 x 1024 stage is limited by its width: scale 0.96, a 768 x 576 view starting at y
    // 224.
    bool fillsWidth = width * DESIGN_HEIGHT <= height * DESIGN_WIDTH;  // 4:3 or narrower
    double scale = fillsWidth ? width / DESIGN_WIDTH : height / DESIGN_HEIGHT;
    global.stageRect = {0, 0, width, height};
    double viewWidth = roundHalfUp(DESIGN_WIDTH * scale), viewHeight = roundHalfUp(DESIGN_HEIGHT * scale);
    // Flooring keeps the corner on a whole pixel: a 1365 x 768 stage leaves 341 spare columns, so
    // x is 170.
    global.viewport = {std::floor((width - viewWidth) / 2), std::floor((height - viewHeight) / 2), viewWidth,
                       viewHeight};
    if (move) {
        container.setX(global.viewport.x);
        container.setY(global.viewport.y);
    }
    global.scale = scale;
    // The art is drawn at the view's scale, so what its looks filter grows with the view's area.
    constexpr double BOUND_VIEW_AREA = 1440 * 1080;
    // The factor never drops below 1, so a small view keeps the full base allowance; a 2880 x 2160
    // view gets four times as much.
    rt::keepRememberedFiltersWithin(
        std::size_t(std::max(1.0, viewWidth * viewHeight / BOUND_VIEW_AREA) * rt::FILTER_MEMORY_BYTES));
}

const rt::Rectangle& OGlobal::ViewporRect() { return state().viewport; }

const rt::Rectangle& OGlobal::StageRect() { return state().stageRect; }

// Snaps in pixels but answers in design units: at scale 1.8, 10.3 becomes 18.54 pixels, then 18,
// and returns as 10.
double OGlobal::ScaleFloor(double value) { return std::floor(value * Scale()) / Scale(); }

int OGlobal::FPS() { return state().fps; }

void OGlobal::FPS(int framesPerSecond) {
    state().fps = framesPerSecond;
    if (state().stage) state().stage->setFrameRate(framesPerSecond);
}

const std::string& OGlobal::AppName() { return state().appName; }

// Pass the bare name: giving back the stored form would add the prefix a second time.
void OGlobal::AppName(std::string_view name) { state().appName = "Brackenfold_" + std::string(name); }

int OGlobal::defineOS(std::string_view osName) {
    std::string os = lowerCased(osName);
    if (os.find("ipad") != std::string::npos || os.find("iphone") != std::string::npos) return OS_iOS;
    if (os.find("linux") != std::string::npos) return OS_Android;
    return OS_unknown;
}

void OGlobal::Lock(bool overlay) {
    auto& global = state();
    // A repeated lock changes nothing, so one begun without an overlay stays without it until
    // Unlock.
    if (global.locked) return;
    global.locked = true;
    if (overlay && global.stage) {
        global.lockSprite = makeLockOverlay(*global.stage);
        global.stage->addChild(global.lockSprite);
    }
}

void OGlobal::Unlock() {
    auto& global = state();
    if (!global.locked) return;
    global.locked = false;
    // Moving the pointer out empties the global slot, while the local one keeps the sprite alive
    // during its removal from the parent.
    if (auto overlay = std::move(global.lockSprite)) {
        if (auto* parent = overlay->parent()) parent->removeChild(overlay.get());
    }
}

bool OGlobal::IsLock() { return state().locked; }

OGlobal::LocalCacheMap& OGlobal::LocalCache() { return state().localCache; }

bool OGlobal::LocalCacheEnabled() { return state().localCacheEnabled; }

void OGlobal::LocalCacheEnabled(bool on) { state().localCacheEnabled = on; }

bool OGlobal::UseLocalCache() { return state().useLocalCache; }

void OGlobal::UseLocalCache(bool on) { state().useLocalCache = on; }

void OGlobal::ClearLocalCache() { state().localCache.clear(); }
