/*
 * Turns mouse, touch, key and text input into events on the stage's objects. Mouse and fingers
 * share pointDown, pointMove and release, with points_ holding whatever is down. A point pressed
 * while no other is down is primary, and while points are held only the primary one produces mouse
 * presses, moves, releases and clicks. Keys and text go to the focused object, or to the stage
 * when there is none.
 */
#include "rt/InputRouter.h"

#include <cmath>

#include "input/Hover.h"
#include "input/PointerDispatch.h"
#include "rt/Clock.h"
#include "rt/HitTest.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TouchEvent.h"
#include "rt/Trace.h"

namespace rt {

InputRouter::InputRouter(std::shared_ptr<Stage> stage) : stage_(std::move(stage)), hover_(std::make_unique<Hover>()) {}

InputRouter::~InputRouter() = default;

// ---- Pointer: the mouse ----

void InputRouter::mouseMove(Point p) {
    if (points_.contains(MOUSE_POINT_ID)) return pointMove(MOUSE_POINT_ID, p);
    // While a finger is down, a mouse that is not pressed is ignored, so it cannot pull the hover
    // away from the finger.
    if (!validPoint(p, "mouse move") || !points_.empty()) return;
    mousePosition_ = onStage(p) ? std::optional(p) : std::nullopt;
    auto target = objectAt(p);
    hover_->moveTo(*stage_, target, p, false);
    if (target) sendMouseEvent(*target, MouseEvent::MOUSE_MOVE, p, false);
}

void InputRouter::mouseDown(Point p) { pointDown(MOUSE_POINT_ID, true, p); }

void InputRouter::mouseUp(Point p) {
    // A press that was refused, for instance one outside the stage, left no entry, so its release
    // is dropped without a trace line.
    if (points_.contains(MOUSE_POINT_ID)) pointUp(MOUSE_POINT_ID, p);
}

void InputRouter::mouseLeave() {
    mousePosition_.reset();
    if (points_.empty()) hover_->moveTo(*stage_, nullptr, {}, false);
}

void InputRouter::mouseWheel(Point p, double delta) {
    if (!validPoint(p, "wheel") || !std::isfinite(delta) || delta == 0) return;
    if (auto target = objectAt(p)) {
        sendMouseEvent(*target, MouseEvent::MOUSE_WHEEL, p, points_.contains(MOUSE_POINT_ID), nullptr, delta);
    }
}

// Repeats the hit test at the last mouse position, so the hover follows objects that move under a
// resting mouse.
void InputRouter::refreshHover() {
    if (points_.empty() && mousePosition_) hover_->moveTo(*stage_, objectAt(*mousePosition_), *mousePosition_, false);
}

// ---- Pointer: touch points ----

void InputRouter::touchBegin(int id, Point p) {
    // The mouse's id is a key in the same points_ map, so a finger using it would be taken for the
    // mouse.
    if (id == MOUSE_POINT_ID) {
        trace("[input] touch point id " + std::to_string(id) + " is the mouse's; touch ignored");
        return;
    }
    pointDown(id, false, p);
}

void InputRouter::touchMove(int id, Point p) {
    if (knownPoint(id, "touch move")) pointMove(id, p);
}

void InputRouter::touchEnd(int id, Point p) {
    if (knownPoint(id, "touch end")) pointUp(id, p);
}

// ---- Pointer: every point ----

void InputRouter::pointDown(int id, bool isMouse, Point p) {
    if (!validPoint(p, "press")) return;
    if (points_.contains(id)) {
        trace("[input] point " + std::to_string(id) + " pressed again while down; ignored");
        return;
    }
    if (!onStage(p)) return;
    // Fixed at the press: a second finger stays secondary even after the first one lifts.
    bool primary = points_.empty();
    auto target = objectAt(p);
    std::int64_t now = getTimer();
    auto lastTarget = lastClick_.target.lock();
    // The interval runs from press to press, so how long the second press is held does not matter.
    bool secondPress = primary && target == lastTarget && target->doubleClickEnabled() &&
                       now - lastClick_.pressMs <= DOUBLE_CLICK_MS;
    // Stored before any event goes out, so a listener that drops this point finds it.
    points_[id] = {primary, isMouse, p, target, now, secondPress};
    if (isMouse) mousePosition_ = p;
    if (primary) hover_->moveTo(*stage_, target, p, false);  // a finger first brings the pointer there
    sendTouchEvent(*target, TouchEvent::TOUCH_BEGIN, id, primary, p);
    if (primary) sendMouseEvent(*target, MouseEvent::MOUSE_DOWN, p, true);
}

void InputRouter::pointMove(int id, Point p) {
    if (!validPoint(p, "move")) return;
    // at() throws for an id that is not held; the callers check that first.
    auto& point = points_.at(id);
    point.position = p;
    if (point.isMouse) mousePosition_ = onStage(p) ? std::optional(p) : std::nullopt;
    // Copied out because a listener called below may end this point, which erases the entry behind
    // the reference.
    bool primary = point.primary;
    auto target = heldTargetAt(p);
    // Outside the stage the hover becomes empty, while the move events still go to the stage
    // through heldTargetAt().
    if (primary) hover_->moveTo(*stage_, objectAt(p), p, true);
    sendTouchEvent(*target, TouchEvent::TOUCH_MOVE, id, primary, p);
    if (primary) sendMouseEvent(*target, MouseEvent::MOUSE_MOVE, p, true);
}

void InputRouter::pointUp(int id, Point p) {
    if (validPoint(p, "release")) release(id, p, true);
}

void InputRouter::release(int id, Point p, bool withClick) {
    auto found = points_.find(id);
    if (found == points_.end()) return;  // already ended by a listener
    // Copied and erased before any event, so listeners see the point as up and a nested release of
    // the same id finds nothing.
    HeldPoint point = found->second;
    points_.erase(found);
    auto target = heldTargetAt(p);
    sendTouchEvent(*target, TouchEvent::TOUCH_END, id, point.primary, p);
    if (!point.primary) return;
    sendMouseEvent(*target, MouseEvent::MOUSE_UP, p, false);
    if (withClick) click(point, target, p);
    if (!point.isMouse) hover_->moveTo(*stage_, nullptr, p, false);  // a lifted finger hovers nothing
}

// A click needs press and release on the same object; anything else clears lastClick_, so the next
// press cannot complete a double click. Two quick clicks on an object with double clicks enabled
// give CLICK, then DOUBLE_CLICK in place of a second CLICK. That clears the record too, so a third
// press starts afresh.
void InputRouter::click(const HeldPoint& point, const std::shared_ptr<DisplayObject>& target, Point p) {
    auto pressed = point.pressTarget.lock();
    if (pressed != target || !target->isOnStage()) {
        lastClick_ = {};
        return;
    }
    if (point.secondPress) {
        lastClick_ = {};
        sendMouseEvent(*target, MouseEvent::DOUBLE_CLICK, p, false);
    } else {
        lastClick_ = {target, point.pressMs};
        sendMouseEvent(*target, MouseEvent::CLICK, p, false);
    }
}

void InputRouter::releasePoints() {
    // Takes the first point afresh on each turn, because listeners called from release() may end
    // other points and invalidate an iterator.
    while (!points_.empty()) {
        auto [id, point] = *points_.begin();
        release(id, point.position, false);
    }
    mousePosition_.reset();
    hover_->moveTo(*stage_, nullptr, {}, false);
}

void InputRouter::dropPoint(int id) {
    auto found = points_.find(id);
    // The position is passed by value, so it outlives the entry that release() erases.
    if (found != points_.end()) release(id, found->second.position, false);
}

bool InputRouter::validPoint(Point p, std::string_view what) const {
    if (p.isFinite()) return true;
    trace("[input] " + std::string(what) + " at a point that is not finite; ignored");
    return false;
}

bool InputRouter::knownPoint(int id, std::string_view what) const {
    if (points_.contains(id)) return true;
    trace("[input] " + std::string(what) + " of touch point " + std::to_string(id) + ", which is not down; ignored");
    return false;
}

bool InputRouter::onStage(Point p) const {
    // The right and bottom edges are outside: with a width of 800, x may be 0 but not 800.
    return p.x >= 0 && p.y >= 0 && p.x < stage_->stageWidth() && p.y < stage_->stageHeight();
}

std::shared_ptr<DisplayObject> InputRouter::objectAt(Point p) const {
    return onStage(p) ? hitTestStage(*stage_, p.x, p.y) : nullptr;
}

// Falls back to the stage, so a drag that leaves it still gets its move and release events.
std::shared_ptr<DisplayObject> InputRouter::heldTargetAt(Point p) const {
    if (auto target = objectAt(p)) return target;
    return stage_;
}

// ---- Keys, text and activation ----

bool InputRouter::keyDown(std::uint32_t keyCode, std::uint32_t charCode) {
    return key(KeyboardEvent::KEY_DOWN, keyCode, charCode);
}

bool InputRouter::keyUp(std::uint32_t keyCode, std::uint32_t charCode) {
    return key(KeyboardEvent::KEY_UP, keyCode, charCode);
}

bool InputRouter::key(std::string_view type, std::uint32_t keyCode, std::uint32_t charCode) {
    KeyboardEvent event(type, keyCode, charCode);
    return keyTarget()->dispatchEvent(event);
}

void InputRouter::textInput(std::string text) {
    if (text.empty()) return;
    TextEvent event(TextEvent::TEXT_INPUT, std::move(text));
    keyTarget()->dispatchEvent(event);
}

std::shared_ptr<DisplayObject> InputRouter::keyTarget() const {
    if (auto focus = stage_->focus()) return focus;
    return stage_;
}

void InputRouter::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    // Held points end, without clicks, before DEACTIVATE goes out, so its listeners find no button
    // or finger left down from before.
    if (!active) releasePoints();
    Event event(active ? Event::ACTIVATE : Event::DEACTIVATE);
    EventDispatcher::broadcast(event);
}

}  // namespace rt
