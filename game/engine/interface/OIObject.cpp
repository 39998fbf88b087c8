/*
 * Builds interface objects from element rows and drives their state, animation and frame logic.
 * Init builds the children, makes the animator manager and registers the listeners; Free undoes
 * this and marks the object as freed. State changes go through the trigger bits first, then queue
 * an animator from the set, and the frame listener steps the queue. The logic listener's id
 * doubles as the sign that logic is running, which Lock, Unlock and Free rely on.
 */
#include "engine/interface/OIObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "rt/Clock.h"
#include "rt/MouseEvent.h"

namespace {

constexpr std::int64_t LOGIC_FRAMES_PER_SECOND = 60;
constexpr std::int64_t MAX_LOGIC_FRAMES = 4;

// The pointer handlers, in the order they are registered.
struct PointerHandler {
    std::string_view type;
    void (OIObject::*handle)(rt::Event&);
};
const PointerHandler POINTER_HANDLERS[] = {{rt::MouseEvent::ROLL_OVER, &OIObject::OnRollOver},
                                           {rt::MouseEvent::ROLL_OUT, &OIObject::OnRollOut},
                                           {rt::MouseEvent::MOUSE_DOWN, &OIObject::OnMouseDown},
                                           {rt::MouseEvent::MOUSE_UP, &OIObject::OnMouseUp}};

// Locks or unlocks the windows inside a container: a window is handed the call (it passes it on to
// its own content), any other container is searched the same way.
void ForWindowsInside(const rt::DisplayObjectContainer& container, void (OIObject::*call)()) {
    // Walks a copy, so a window that adds or removes children during the call does not disturb the
    // loop.
    auto children = container.children();
    for (const auto& child : children) {
        if (auto* window = dynamic_cast<OWindow*>(child.get())) {
            (window->*call)();
        } else if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) {
            ForWindowsInside(*inner, call);
        }
    }
}

}  // namespace

OIObject::OIObject(rt::Value param, rt::Value aParams) : iParam(std::move(param)), iAParams(std::move(aParams)) {}

OIObject::~OIObject() = default;

void OIObject::prAnimatorParams(rt::Value set) {
    iAParams = std::move(set);
    // An existing manager stays: the slots are read from iAParams at the moment of queueing, so
    // the new set applies from the next change.
    if (!iAManager) iAManager = std::make_unique<OAnimatorManager>(this);
}

bool OIObject::prMouseEnabled() const { return HasTrigger(trVisible) && HasTrigger(trActive); }

bool OIObject::prAnimation() const {
    if (iAManager && iAManager->prAnimation()) return true;
    // Looks at direct children that are interface objects; one nested in a plain container is not
    // seen from here.
    return std::any_of(children().begin(), children().end(), [](const auto& child) {
        auto* object = dynamic_cast<const OIObject*>(child.get());
        return object && object->prAnimation();
    });
}

void OIObject::prVisible(bool visible) {
    SetTrigger(trVisible, visible);
    if (AnimationsOn()) {
        // Passes false because a hide has just cleared the visible bit, and the usual check would
        // then refuse the hide animation.
        QueueSlot(visible ? OAnimatorManager::anShow : OAnimatorManager::anHide, false);
    } else {
        setVisible(visible);
    }
    // Follows the bits, not the display, so input stops as soon as a hide is queued, while the
    // object may still be fading.
    UpdateMouseEnabled();
}

void OIObject::prActive(bool active) {
    SetTrigger(trActive, active);
    QueueSlot(active ? OAnimatorManager::anActivate : OAnimatorManager::anDeactivate);
    UpdateMouseEnabled();
}

void OIObject::prRool(bool rool) {
    SetTrigger(trRool, rool);
    QueueSlot(rool ? OAnimatorManager::anRoolOver : OAnimatorManager::anRoolOut);
}

void OIObject::prPress(bool press) {
    SetTrigger(trPress, press);
    QueueSlot(press ? OAnimatorManager::anPress : OAnimatorManager::anUnpress);
}

void OIObject::Free() {
    // Each id is set to 0 as it is removed, which lets a later Init register the logic again.
    for (auto& id : pointerListeners_) removeEventListener(std::exchange(id, 0));
    removeEventListener(std::exchange(logicListener_, 0));
    removeEventListener(std::exchange(animatorListener_, 0));
    OSprite::Free();
    if (iAManager) iAManager->Free();
    iAManager.reset();
    freed_ = true;
}

void OIObject::OnEnterFrame(rt::Event& event) {
    // CatchUp calls the most-derived OnEnterFrame, which may come back here; the flag stops that
    // call from starting another catch-up.
    if (!isSkiped) CatchUp(event);
}

void OIObject::CatchUp(rt::Event& event) {
    std::int64_t now = rt::getTimer();
    if (lastFrameTime == 0) lastFrameTime = now;
    // Multiplied before dividing to keep the fraction: 50 ms gives 3 frames and so 2 extra runs,
    // 16 ms gives 0 and none, 500 ms gives 30, cut to 4, so 3 extra runs. The first call measures
    // 0 ms.
    std::int64_t frames = std::min((now - lastFrameTime) * LOGIC_FRAMES_PER_SECOND / 1000, MAX_LOGIC_FRAMES);
    lastFrameTime = now;
    isSkiped = true;
    // A step that frees the object ends the catch-up: a freed object has no logic left to run.
    for (std::int64_t i = 1; i < frames && !freed_; ++i) {
        OnEnterFrame(event);
        StepAnimators();
    }
    isSkiped = false;
}

void OIObject::Init() {
    freed_ = false;  // a control rebuilt by Free then Init (OButton::Refresh) is alive again
    BuildRows();
    if (!iAParams.isNullish()) iAManager = std::make_unique<OAnimatorManager>(this);
    ListenForLogic();
    for (std::size_t i = 0; i < std::size(POINTER_HANDLERS); ++i) {
        pointerListeners_[i] =
            addEventListener(POINTER_HANDLERS[i].type,
                             [this, handle = POINTER_HANDLERS[i].handle](rt::Event& e) { (this->*handle)(e); });
    }
    animatorListener_ = addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { StepAnimators(); });
}

void OIObject::BuildRows() {
    // An object without a list, such as one given null, simply has no children from rows.
    if (!iParam.isArray()) return;
    for (std::size_t i = 0; i < iParam.asArray().size(); ++i) BuildRow(iParam[i]);
}

void OIObject::BuildRow(const rt::Value& row) {
    auto element = ElementRow::Build(row);
    const rt::Value& name = ElementRow::Name(row);
    // A null or empty name is allowed and binds nothing; a name of another type is an error. A
    // throw leaves the earlier rows' children in place and this element unadded.
    if (!name.isNullish() && !name.isString())
        throw std::logic_error("element row name " + name.describe() + " is no text");
    if (name.isString() && !name.asString().empty()) {
        int index = ElementRow::Index(row);
        if (index < 0) throw std::logic_error("element row for \"" + name.asString() + "\" has a negative index");
        if (!BindField(name.asString(), static_cast<std::size_t>(index), element)) {
            throw std::logic_error("element row names the field \"" + name.asString() + "\", which its owner lacks");
        }
    }
    bool visible = ElementRow::Visible(row);
    // Tested first because prVisible on an interface object could queue an animation, which
    // SetVisible suppresses.
    if (auto* object = dynamic_cast<OIObject*>(element.get())) {
        object->SetVisible(visible);
    } else if (auto* positioned = dynamic_cast<IDisplayObject*>(element.get())) {
        positioned->prVisible(visible);
    } else {
        element->setVisible(visible);
    }
    addChild(element);
}

void OIObject::PosCenter(double width, double height) {
    rt::Rectangle bounds = getBounds(this);
    double left = OGlobal::ToLocal(bounds.x), top = OGlobal::ToLocal(bounds.y);
    // Subtracting left twice offsets content that does not start at the origin: 200 wide from -20
    // gives (800 - 200 + 40) / 2 = 320, so it spans 300 to 500.
    Pos(OGlobal::ScaleFloor((width - prWidth() - 2 * left) / 2),
        OGlobal::ScaleFloor((height - prHeight() - 2 * top) / 2));
}

void OIObject::SetVisible(bool visible) {
    iAEnabled = false;
    prVisible(visible);
    iAEnabled = true;
}

void OIObject::AddAnimator(const rt::Value& params, bool onlyWhenVisible) {
    // AnimationsOn also guards the manager pointer used below.
    if (!AnimationsOn() || (onlyWhenVisible && !HasTrigger(trVisible))) return;
    iAManager->AddAnimator(params);
}

void OIObject::Lock() {
    isHasEnterFrameListener = hasEventListener(rt::Event::ENTER_FRAME);
    if (isHasEnterFrameListener && iCanLockEnterFrame) removeEventListener(std::exchange(logicListener_, 0));
    // Taken before deactivating. A second Lock would record false here, and Unlock would then
    // leave the object inactive.
    iLastActive = prActive();
    if (iLastActive) prActive(false);
    ForWindowsInside(*this, &OIObject::Lock);
}

void OIObject::Unlock() {
    if (isHasEnterFrameListener && iCanLockEnterFrame && !freed_) {
        // Restarts the clock so that the locked time is not caught up; after two seconds the first
        // frame would otherwise run the logic three extra times.
        lastFrameTime = rt::getTimer();
        ListenForLogic();
    }
    if (iLastActive) prActive(true);
    ForWindowsInside(*this, &OIObject::Unlock);
}

void OIObject::setVisible(bool visible) {
    // While a hide animation runs, the bit is already off but the display still on; setting it to
    // true then changes nothing, and the bit stays off.
    if (visible != this->visible()) SetTrigger(trVisible, visible);
    rt::DisplayObject::setVisible(visible);
}

void OIObject::SetDisplayVisible(rt::DisplayObject& object, bool visible) {
    if (auto* interfaceObject = dynamic_cast<OIObject*>(&object)) {
        interfaceObject->setVisible(visible);
    } else {
        object.setVisible(visible);
    }
}

void OIObject::QueueSlot(int slot, bool onlyWhenVisible) { AddAnimator(iAParams[slot], onlyWhenVisible); }

bool OIObject::AnimationsOn() const { return iAManager && iAEnabled; }

void OIObject::UpdateMouseEnabled() {
    setMouseEnabled(prMouseEnabled());
    setMouseChildren(prMouseEnabled());
}

void OIObject::StepAnimators() {
    // The listener exists even without a set, since prAnimatorParams can make a manager after
    // Init.
    if (iAManager) iAManager->OnEnterFrame();
}

// Registered once at most: registering the logic again while it is registered changes nothing.
void OIObject::ListenForLogic() {
    // A second registration would run the logic twice in a frame.
    if (logicListener_ != 0) return;
    logicListener_ = addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event& e) { OnEnterFrame(e); });
}
