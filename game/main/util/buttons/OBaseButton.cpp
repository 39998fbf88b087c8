/*
 * Turns a clip's mouse events into button states, frames and outgoing events. Each handler records
 * the pointer position and, while the button is enabled, passes its state to SetState.
 * CheckPointer uses that position to return the button to its hover state, re-entering SetState
 * from within it.
 */
#include "main/util/buttons/OBaseButton.h"

#include "rt/MouseEvent.h"

namespace {

constexpr std::string_view FRAMES[] = {"out", "over", "down", "disable"};

}  // namespace

OBaseButton::OBaseButton(std::shared_ptr<rt::Sprite> clip) : iView(std::move(clip)) {
    iView->setHitArea(iView->getChildByName("iHit"));
    iView->setButtonMode(true);
    const std::pair<std::string_view, int> inputs[] = {{rt::MouseEvent::CLICK, CLICK},
                                                       {rt::MouseEvent::MOUSE_DOWN, DOWN},
                                                       {rt::MouseEvent::MOUSE_UP, UP},
                                                       {rt::MouseEvent::ROLL_OUT, OUT},
                                                       {rt::MouseEvent::ROLL_OVER, OVER}};
    for (auto [type, state] : inputs) {
        listeners_.push_back(iView->addEventListener(type, [this, state = state](rt::Event& event) {
            // Recorded before the enabled test, so that Enable can check a position seen while the
            // button was disabled.
            if (auto* pointer = event.as<rt::MouseEvent>()) pointer_ = rt::Point{pointer->stageX(), pointer->stageY()};
            if (iEnable) SetState(state);
        }));
    }
}

OBaseButton::~OBaseButton() { Free(); }

void OBaseButton::Free() {
    if (!iView) return;
    // The handlers capture this and the clip is shared, so it may outlive the button; they must be
    // removed before the pointer is dropped.
    for (auto id : listeners_) iView->removeEventListener(id);
    listeners_.clear();
    iView.reset();
}

void OBaseButton::Enable(bool enable) {
    if (enable == iEnable) return;
    iEnable = enable;
    if (enable) {
        // Leaves DISABLE first, so the "out" frame shows when the pointer is elsewhere; over the
        // shape, ON_ROLL_OUT is followed by ON_ROLL_OVER.
        SetState(OUT);
        CheckPointer();
    } else {
        SetState(DISABLE);
    }
}

void OBaseButton::Visible(bool visible) {
    if (iView && iView->visible() != visible) iView->setVisible(visible);
}

void OBaseButton::SetState(int state) {
    if (state == iState) return;
    // Stored before the switch because CheckPointer may call SetState again, and the nested state
    // must remain.
    iState = state;
    switch (state) {
        case OUT:
            ShowFrame("out");
            Send(ON_ROLL_OUT);
            break;
        case OVER:
            ShowFrame("over");
            Send(ON_ROLL_OVER);
            break;
        case DOWN:
            ShowFrame("down");
            Send(ON_MOUSE_DOWN);
            break;
        case UP:
            CheckPointer();
            Send(ON_MOUSE_UP);
            break;
        case CLICK:
            // Over the shape, ON_ROLL_OVER goes out before ON_CLICK and the state ends as OVER, so
            // the next click counts as new.
            CheckPointer();
            Send(ON_CLICK);
            break;
        case DISABLE:
            ShowFrame("disable");
            break;
    }
}

void OBaseButton::ShowFrame(std::string_view label) {
    for (std::string_view frame : FRAMES) {
        // A frame the clip lacks is skipped.
        if (auto child = iView->getChildByName(frame)) child->setVisible(frame == label);
    }
}

void OBaseButton::CheckPointer() {
    if (pointer_ && iView->hitTestPoint(pointer_->x, pointer_->y, true)) SetState(OVER);
}

void OBaseButton::Send(std::string_view type) {
    rt::Event event(type);
    dispatchEvent(event);
}
