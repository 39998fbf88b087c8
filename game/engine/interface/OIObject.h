#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/display/OSprite.h"
#include "rt/EventDispatcher.h"
#include "rt/Value.h"

class OAnimatorManager;

// The interface object: the base of every window, dialog, panel and widget.
//
// Construction has two phases: the constructor stores the element list and the animator set, and
// Init builds the children from the rows. Create interface objects with New<T>(...), which runs the
// most-derived Init on the constructed object. A subclass that needs fields in its Init stores them
// in its constructor, and its Init creates its list fields before it calls the base Init.
//
// Build (Init): each row is built in order; a named row binds its element to the owner's field of
// that name (see BindField), takes its visibility without animation and becomes the topmost child.
// Then the animator manager is made when a set was given, and the handlers are registered in this
// order: frame logic (OnEnterFrame), roll over, roll out, pointer down, pointer up, and the animator
// step, so within a frame the logic runs before the animators.
//
// Triggers. Four bits, visible, active, roll and press, start animators from the set when they
// change: show or hide (queued even while hidden), activate or deactivate, roll over or out, press or
// unpress (these only while visible). Without a manager, or with animations off, visibility acts on
// the display at once. The object and its children take pointer input exactly while it is visible
// and active. Every real change of the display visibility updates the visible bit; set the display
// visibility of any object through setVisible here, or SetDisplayVisible for one of unknown kind.
//
// Frames. The base OnEnterFrame catches up late frames: k = the whole number of 1000/60 ms periods
// since its previous call (integer arithmetic, at most 4, the remainder dropped), and the
// most-derived OnEnterFrame with an animator step runs k - 1 more times. A subclass calls the base
// first or last; one that never calls it runs once per frame.
//
// Lock stops the logic (animators go on) and deactivates the object, and locks every window inside
// it; Unlock undoes that with a fresh frame clock. They do not nest. Free removes the handlers, frees
// and removes the children and drops the animators; it does not remove the object from its parent.
class OIObject : public OSprite {
public:
    static constexpr int trVisible = 1;
    static constexpr int trActive = 2;
    static constexpr int trRool = 8;
    static constexpr int trPress = 16;

    explicit OIObject(rt::Value param = nullptr, rt::Value aParams = nullptr);
    ~OIObject() override;

    virtual bool prCanLockEnterFrame() const { return iCanLockEnterFrame; }
    virtual void prCanLockEnterFrame(bool can) { iCanLockEnterFrame = can; }
    virtual bool prAnimationEnabled() const { return iAEnabled; }
    virtual void prAnimationEnabled(bool enabled) { iAEnabled = enabled; }
    virtual const rt::Value& prAnimatorParams() const { return iAParams; }
    // Stores the set and makes an animator manager when there is none.
    virtual void prAnimatorParams(rt::Value set);
    virtual int State() const { return iState; }
    virtual void State(int state) { iState = state; }
    virtual bool prMouseEnabled() const;
    // Whether the own animator queue, or that of an interface object among the children, is busy.
    virtual bool prAnimation() const;
    bool prVisible() const override { return HasTrigger(trVisible); }
    void prVisible(bool visible) override;
    virtual bool prActive() const { return HasTrigger(trActive); }
    virtual void prActive(bool active);
    virtual bool prRool() const { return HasTrigger(trRool); }
    virtual void prRool(bool rool);
    virtual bool prPress() const { return HasTrigger(trPress); }
    virtual void prPress(bool press);
    void Free() override;
    virtual void OnEnterFrame(rt::Event& event);
    virtual void OnRollOver(rt::Event& event) { prRool(true); }
    virtual void OnRollOut(rt::Event& event) { prRool(false); }
    virtual void OnMouseDown(rt::Event& event) { prPress(true); }
    virtual void OnMouseUp(rt::Event& event) { prPress(false); }
    // The notification hook: a control calls its parent's OnPress with the pointer event and itself
    // as the sender; code without an event passes null, and the sender may be a window id.
    virtual void OnPress(rt::Event* event, const rt::Value& sender) {}
    virtual void Init();
    // Centres the visible content (not the origin) in a design area of that size, snapped down to
    // whole pixels.
    virtual void PosCenter(double width = 800, double height = 600);
    // prVisible without animation; animations are on afterwards whatever they were before.
    virtual void SetVisible(bool visible);
    // Queues a parameter object when there is a manager, animations are on and, unless
    // onlyWhenVisible is false, the visible bit is set.
    virtual void AddAnimator(const rt::Value& params, bool onlyWhenVisible = true);
    virtual void Lock();
    virtual void Unlock();

    // The display visibility; a real change also sets or clears the visible bit.
    void setVisible(bool visible);
    // Sets any display object's visibility, through setVisible above for an interface object.
    static void SetDisplayVisible(rt::DisplayObject& object, bool visible);

protected:
    // Binds the element of a row named `name` to the field of that name, at index for a list field.
    // Returns false when the class has no such field; a class with fields checks its own table
    // (FieldTable) and then asks its base.
    using Element = std::shared_ptr<rt::DisplayObject>;
    virtual bool BindField(std::string_view name, std::size_t index, const Element& element) { return false; }

    rt::Value iParam;
    rt::Value iAParams;
    int iState = 0;
    std::unique_ptr<OAnimatorManager> iAManager;
    bool iAEnabled = true;

private:
    bool HasTrigger(int bit) const { return (iTrigger & bit) != 0; }
    void SetTrigger(int bit, bool on) { iTrigger = on ? iTrigger | bit : iTrigger & ~bit; }
    // Queues the animator of a slot of the set.
    void QueueSlot(int slot, bool onlyWhenVisible = true);
    bool AnimationsOn() const;
    void UpdateMouseEnabled();
    void BuildRows();
    void BuildRow(const rt::Value& row);
    void StepAnimators();
    void ListenForLogic();
    void CatchUp(rt::Event& event);

    bool isHasEnterFrameListener = false;
    bool iLastActive = false;
    bool iCanLockEnterFrame = true;
    std::int64_t lastFrameTime = 0;
    bool isSkiped = false;
    bool freed_ = false;
    int iTrigger = trVisible | trActive;

    rt::EventDispatcher::ListenerId logicListener_ = 0;
    rt::EventDispatcher::ListenerId animatorListener_ = 0;
    rt::EventDispatcher::ListenerId pointerListeners_[4] = {};
};

// Creates an interface object and runs its build step, so that the most-derived Init runs.
template <class T, class... Args>
std::shared_ptr<T> New(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->Init();
    return object;
}
