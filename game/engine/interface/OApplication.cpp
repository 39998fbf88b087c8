/*
 * Runs the application root from its first frame to its release. The constructor only registers a
 * frame listener; once the stage has an area, that listener removes itself, sets up the stage and
 * then builds the interface. From then on the stage's events drive muting, analytics and the
 * subclass hooks. Listener ids are kept together with a weak reference to the stage that issued
 * them, so they can be taken off again when the stage changes or the root is freed.
 */
#include "engine/interface/OApplication.h"

#include <stdexcept>

#include "engine/core/OConfiguration.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OSound.h"
#include "engine/core/OMobileSupportSystem.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/core/OSupportSystem.h"
#include "engine/interface/OBackground.h"
#include "rt/MouseEvent.h"
#include "rt/System.h"

OApplication* OApplication::sInstance = nullptr;

namespace {

constexpr const char* kNoConfiguration = "Класс OConfiguration не проинициализирован!!!";

bool hasArea(const rt::Stage* stage) { return stage && stage->stageWidth() > 0 && stage->stageHeight() > 0; }

}  // namespace

OApplication::OApplication(std::string_view name) {
    sInstance = this;
    OGlobal::AppName(name);
    // A constructor that throws never reaches its destructor, so the static pointer has to be
    // cleared here.
    if (!OConfiguration::isInit()) {
        sInstance = nullptr;  // nothing may reach a root that was never made
        throw std::runtime_error(kNoConfiguration);
    }
    if (OGlobal::defineOS(rt::System::os()) == OGlobal::OS_Android) OMobileSupportSystem::keepAwake();
    waitListener_ = addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { WaitForStage(); });
}

OApplication::~OApplication() {
    RemoveStageListeners();
    if (sInstance == this) sInstance = nullptr;
}

// Last in, first out: after pushes of 3 and 7 the reads give 7, 3 and then -1.
int OApplication::prMenuItem() {
    if (iMenuItem.empty()) return -1;
    int windowId = iMenuItem.back();
    iMenuItem.pop_back();
    return windowId;
}

void OApplication::WaitForStage() {
    if (!hasArea(stage())) return;
    // Removed first, so the start-up runs once. InitStage precedes Init because the design scale
    // must be known before anything is built and placed.
    removeEventListener(waitListener_);
    waitListener_ = 0;
    InitStage();
    Init();
    iStaged = true;
}

void OApplication::InitStage(std::shared_ptr<rt::Stage> given) {
    // The given stage wins, then the root's own, then the global one.
    auto stageNow = given ? given : (stage() ? stage()->sharedAs<rt::Stage>() : OGlobal::prStage());
    if (!stageNow) return;
    OGlobal::prStage(stageNow);
    OGlobal::Rescale(*this);
    OGlobal::FPS(60);
    // Must come before listenedStage_ changes: the old ids belong to the old stage and are removed
    // through that reference.
    RemoveStageListeners();
    listenedStage_ = stageNow;
    stageListeners_ = {
        stageNow->addEventListener(rt::Event::RESIZE,
                                   [this](rt::Event& event) {
                                       if (!OGlobal::IsLock()) OnResize(event);
                                   }),
        stageNow->addEventListener(rt::Event::DEACTIVATE,
                                   [this](rt::Event& event) { OnStageDeactivate(event); }),
        stageNow->addEventListener(rt::Event::ACTIVATE, [this](rt::Event& event) { OnStageActivate(event); }),
    };
}

void OApplication::Init() {
    if (!stage()) return;
    OGlobal::ClearLocalCache();
    OWindow::Init();
    // Cleared after the build, so ids pushed while the rows were being built are dropped too.
    iMenuItem.clear();
    iStaged = true;
    prVisible(true);
}

void OApplication::InitBackground(std::vector<rt::Value> images, int index, bool tiled) {
    if (iBackground && iBackground->parent()) iBackground->parent()->removeChild(iBackground.get());
    iBackground.reset();
    if (tiled) {
        iBackground = std::make_shared<OBackground>(std::move(images), index);
    } else if (index >= 0 && index < int(images.size())) {
        // An index outside the list leaves the root without a background, since the old one is
        // already gone.
        iBackground = OBackground::Instance(images[index]);
        if (iBackground) {
            iBackground->setWidth(OGlobal::DESIGN_WIDTH * OGlobal::Scale());
            iBackground->setHeight(OGlobal::DESIGN_HEIGHT * OGlobal::Scale());
        }
    }
    if (iBackground) addChildAt(iBackground, 0);
}

void OApplication::SoundOffFocus(bool mute) {
    // A repeated call must not pass: a second mute would store the engine's own mute as the
    // earlier state. With sound on, two focus losses in a row still remember false, and the return
    // restores it.
    if (mute == iMuteFocus) return;
    iMuteFocus = mute;
    if (mute) {
        iLastMute = OSound::Mute();
        OSound::Mute(true);
    } else {
        OSound::Mute(iLastMute);
    }
}

void OApplication::OnStageDeactivate(rt::Event& event) {
    OStatisticSystem::pauseSession();
    SoundOffFocus(true);
    // Drops a press listener left from an earlier return, so a press cannot unmute while the
    // application is inactive.
    RemoveFirstTouch();
    if (OGlobal::IsLock()) return;
    if (OSupportSystem::autoShowMoreGames) OSupportSystem::showMoreGames();
    OnDeactivate(event);
}

void OApplication::OnStageActivate(rt::Event& event) {
    OStatisticSystem::resumeSession();
    auto stageNow = listenedStage_.lock();
    if (OGlobal::defineOS(rt::System::os()) == OGlobal::OS_Android) {
        OMobileSupportSystem::setOrientation(OMobileSupportSystem::orientationStart);
    }
    if (OGlobal::defineOS(rt::System::os()) == OGlobal::OS_Android && stageNow) {
        // Two returns in a row then leave one press listener, not two.
        RemoveFirstTouch();
        firstTouchListener_ = stageNow->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
            RemoveFirstTouch();
            SoundOffFocus(false);
        });
    } else {
        SoundOffFocus(false);
    }
    if (!OGlobal::IsLock()) OnActivate(event);
}

void OApplication::RemoveFirstTouch() {
    if (auto stageNow = listenedStage_.lock()) stageNow->removeEventListener(firstTouchListener_);
    firstTouchListener_ = 0;
}

void OApplication::RemoveStageListeners() {
    RemoveFirstTouch();
    if (auto stageNow = listenedStage_.lock()) {
        for (auto id : stageListeners_) stageNow->removeEventListener(id);
    }
    stageListeners_.clear();
}

void OApplication::prActive(bool active) {
    OWindow::prActive(active);
    if (active && stage()) stage()->setFocus(sharedAs<rt::DisplayObject>());
}

void OApplication::Free() {
    OGlobal::ClearLocalCache();
    RemoveStageListeners();
    // Without this, a root freed while still waiting would build itself on a later frame.
    removeEventListener(waitListener_);
    waitListener_ = 0;
    OWindow::Free();
}
