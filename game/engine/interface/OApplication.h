#pragma once
// The application root: the one object at the top of the application's own display tree, a window
// whose first child is the tiled background. It waits for a stage, sets it up on the first frame on
// which it has one (with an area: a stage of 0 x 0 is waited out), keeps the window-id stack through
// which every screen asks for the next one, and turns the platform's focus changes into muting and
// pauses of the analytics session before it runs its subclass's hooks.
//
// While the modal lock is on (OGlobal::IsLock) a focus change still pauses or resumes analytics and
// mutes or unmutes, but the subclass's focus and resize hooks are skipped. On this platform's systems
// (OGlobal::defineOS gives OS_Android for Linux) the sound comes back at the first press on the stage
// after the return, not at the return itself.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/interface/OWindow.h"
#include "rt/Stage.h"

class OApplication : public OWindow {
public:
    // The root, set by its constructor.
    static OApplication* sInstance;

    // Records the application name (OGlobal::AppName), which names the save file; throws
    // std::runtime_error unless the engine properties are initialised (OConfiguration::init).
    explicit OApplication(std::string_view name);
    ~OApplication() override;

    // The window-id stack: reading pops the id pushed last, -1 when the stack is empty; setting pushes.
    int prMenuItem();
    void prMenuItem(int windowId) { iMenuItem.push_back(windowId); }
    // The stack, bottom first (for inspection).
    const std::vector<int>& MenuItems() const { return iMenuItem; }

    // With a stage: empties the effect cache, builds the interface object, starts an empty stack and
    // shows the root. Nothing without a stage.
    void Init() override;
    // Makes the given stage, or the root's own, the global stage, computes the design scale and places
    // the root at the viewport's corner, sets 60 frames per second and listens to the stage's resize,
    // deactivate and activate events.
    void InitStage(std::shared_ptr<rt::Stage> stage = nullptr);
    // Replaces the background: tiled, an OBackground of the images; else the image at the index
    // stretched over the design area. Images are art classes or bitmaps.
    void InitBackground(std::vector<rt::Value> images, int index = 0, bool tiled = true);
    // Mutes for a focus loss, remembering the mute before it, or restores that mute.
    void SoundOffFocus(bool mute);
    bool iStaged = false;

    using OWindow::prActive;
    // Becoming active on the stage also gives the root the stage's keyboard focus.
    void prActive(bool active) override;
    void Free() override;

    virtual void OnResize(rt::Event& event) {}
    virtual void OnDeactivate(rt::Event& event) {}
    virtual void OnActivate(rt::Event& event) {}
    virtual void OnMenuItem() {}

protected:
    std::shared_ptr<rt::DisplayObject> iBackground;
    std::vector<int> iMenuItem;
    bool iMuteFocus = false;
    bool iLastMute = false;

private:
    void WaitForStage();
    void OnStageDeactivate(rt::Event& event);
    void OnStageActivate(rt::Event& event);
    void RemoveFirstTouch();
    void RemoveStageListeners();

    rt::EventDispatcher::ListenerId waitListener_ = 0;
    rt::EventDispatcher::ListenerId firstTouchListener_ = 0;
    std::vector<rt::EventDispatcher::ListenerId> stageListeners_;
    std::weak_ptr<rt::Stage> listenedStage_;
};
