#pragma once
// The main application: the application root of this game. Its constructor starts the services in
// a fixed order and chooses the session's language; its Init, on the first frame with a stage, draws
// the background, builds the advert and window layers and opens the first screen; its frame step
// runs the current window's lifecycle over the window-id stack; its focus hooks pause a level in play,
// save and draw the adverts of leaving and returning; its key handlers give Back, Menu, the arrows
// and Search their meaning.
//
// Windows are opened by id through one table (Windows), the seam where every screen plugs in: an id
// without a maker opens nothing and leaves the current window as it is. What the keys and a focus loss
// do to a window that another part of the game builds comes with its entry too.
//
// Whatever ends the program, the exit question, the held Back key, the window's close button or a
// signal, the game state is saved first (the host's before-quit function).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/interface/OApplication.h"
#include "rt/KeyboardEvent.h"

class Zorbinth : public OApplication {
public:
    // What the root needs of the window behind an id.
    struct WindowPlug {
        std::function<std::shared_ptr<OWindow>()> make;
        // The first press of Back on it; none: it hides, so that its follow-up decides what comes next.
        std::function<void(OWindow&)> onBack{};
        // The Menu key on it; none: nothing.
        std::function<void(OWindow&)> onMenuKey{};
        // The application going to the background while it is current; none: nothing.
        std::function<void(OWindow&)> onFocusLoss{};
        // For the high-scores window: the page its table shows (0 the local table).
        std::function<int(OWindow&)> scoresPage{};
    };
    // Window id to plug. The shell's own windows are there from the start: the intro, the four alerts,
    // the banner cover and the exit countdown.
    static std::map<int, WindowPlug>& Windows();

    // The music is started once per process.
    static inline bool musicStartPlay = false;
    // The debug sink of the play field: no effect.
    static void Debug(std::string_view) {}

    Zorbinth();
    ~Zorbinth() override;

    void Init() override;
    void InitAd();
    void InitGame();
    void OnEnterFrame(rt::Event& event) override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void OnResize(rt::Event& event) override {}
    void OnDeactivate(rt::Event& event) override;
    void OnActivate(rt::Event& event) override;
    void OnMenuItem() override;
    void Free() override;

    // The top child of the window layer when it is a window; null otherwise.
    std::shared_ptr<OWindow> getTopWindow() const;
    // Frees every window of the layer, removes all but the topmost and hides that one, so that the
    // next frame removes it and dispatches the id that the caller pushed; empties the effect cache.
    void CloseAllWindows();

    const std::shared_ptr<OWindow>& CurrentWindow() const { return iWindow; }
    // The id that opened the current window; -1 with none.
    int CurrentWindowId() const;
    const std::shared_ptr<rt::DisplayObjectContainer>& LayerWindow() const { return iLayerWindow; }
    const std::shared_ptr<rt::DisplayObjectContainer>& LayerAPI() const { return iLayerAPI; }

    // The advert draw of the last handled focus loss; -1 when it made none.
    double mRandom = -1;

private:
    static std::string_view StartPlatformServices();
    static void ChooseLanguage();
    // Starts the content placements and fetches the placements ahead of their moments.
    static void PreloadPlacements();
    // The looks of the window whose id waits on the stack made ahead, once, when it is one of those
    // whose build has no effect beyond itself (options, language, high scores, players, instructions):
    // it is built as a draft.
    void PrepareNextWindow();
    // Opens the window of the id, pushing the follow-up; false when the id opens nothing yet.
    bool Open(int windowId, int followUp);
    void StartRatingClient();
    void DeleteScores();
    void Quit();
    void onSoftKey(rt::KeyboardEvent& event);
    void onSoftKeyUp(rt::KeyboardEvent& event);
    void BackPressed();
    void FirstBackPress();
    const WindowPlug* PlugOfCurrent() const;
    void Forget(const rt::DisplayObject* window);
    void RemoveKeyListeners();

    std::shared_ptr<OWindow> iWindow;
    std::shared_ptr<rt::DisplayObjectContainer> iLayerAPI;
    std::shared_ptr<rt::DisplayObjectContainer> iLayerWindow;
    // The id each open window was opened for.
    std::map<const rt::DisplayObject*, int> iWindowIds;

    // Set when the first window's id is pushed; the next frame opens it.
    bool iFirstWindowWaits = false;
    bool iLevelPrepared = false;
    bool iNextWindowPrepared = false;
    bool iKeyBackDown = false;
    bool iShowExitWnd = false;
    std::int64_t iTimer = 0;
    rt::EventDispatcher::ListenerId keyDownListener_ = 0;
    rt::EventDispatcher::ListenerId keyUpListener_ = 0;
    std::weak_ptr<rt::Stage> keyStage_;
};
