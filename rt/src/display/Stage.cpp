/*
 * Keeps the stage's size, frame rate and focused object. Bad values are traced and then replaced
 * or ignored. State is stored before the matching event is dispatched, so listeners already see
 * the new size or focus.
 */
#include "rt/Stage.h"

#include <cmath>
#include <string>

#include "rt/FocusEvent.h"
#include "rt/Trace.h"

namespace rt {
namespace {

int validSide(int side, std::string_view axis) {
    if (side >= 0) return side;
    trace("Stage: negative " + std::string(axis) + " " + std::to_string(side) + "; using 0");
    return 0;
}

}  // namespace

Stage::Stage(int width, int height) : width_(validSide(width, "width")), height_(validSide(height, "height")) {
    setName("stage");
}

void Stage::resize(int width, int height) {
    width = validSide(width, "width");
    height = validSide(height, "height");
    // Compared after clamping, so a negative width on a stage of width 0 counts as no change.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Event event(Event::RESIZE);
    dispatchEvent(event);
}

void Stage::setFrameRate(double fps) {
    // Written as a negation so that NaN is rejected too.
    if (!(fps > 0) || !std::isfinite(fps)) {
        trace("Stage: ignoring frame rate " + std::to_string(fps));
        return;
    }
    frameRate_ = fps;
}

std::shared_ptr<DisplayObject> Stage::focus() const {
    auto object = focus_.lock();
    // An object that has left this stage or been destroyed counts as no focus.
    return object && object->stage() == this ? object : nullptr;
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& object) {
    if (object && object->stage() != this) {
        trace("Stage: cannot focus \"" + object->name() + "\", which is not on this stage");
        return;
    }
    auto old = focus();
    if (old == object) return;
    focus_ = object;
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT, object);
        old->dispatchEvent(out);
    }
    if (object) {
        FocusEvent in(FocusEvent::FOCUS_IN, old);
        object->dispatchEvent(in);
    }
}

}  // namespace rt
