#pragma once
// The in-game screen: plays level after level for the current player. For each level it looks up a
// ghost opponent on the rating server (when online), builds the level's rules object with its play
// field, clock and panels, runs the play, hands the level's results to the results dialog through the
// game state's category "Tmp", and starts the next level once that dialog has closed. The main menu
// is reached only through the in-game menu, which pauses a level in play.
//
// States run in this order: stShow, (stGoToPlay before the player's first level), stLoadLevelData,
// stConnection, stLoadLevel, stStart, stShowGoal, stPlay (stPause behind the in-game menu),
// stLevelComplete or stLevelNotComplete, stGameFieldHide, stShowResults, (stBanner, a full-screen
// cover, while the banner network reports a loaded banner) and round again from stLoadLevelData.
// Assigning State runs the new state's entry actions; each logic run (60 a second, late frames caught
// up) runs the current state's step, which polls its exits.
//
// Once a level is complete or failed its result stands: the field takes no more taps (a pending tap
// is dropped) and the Menu button takes no input.
//
// The right-hand panel, the centre messages and the command handlers are in OWGamePanel.cpp and
// OWGameCommands.cpp; the opponent lookup and the ghost in OWGameOpponent.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Zorbinth.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/elements/OCounter.h"
#include "main/objects/sendreceive/OReceiver.h"
#include "rt/EventDispatcher.h"
#include "rt/Value.h"

class OGDigitsPanel;
class OGGame;
class OGInfo;
class OGTimer;
class OLOpponentPlay;
class OMPGame;
class OWInfoPanel;
namespace rt {
class Stage;
}

class OWGame : public OWindow {
public:
    static constexpr int stNone = 0;
    static constexpr int stShow = 1;
    static constexpr int stGoToPlay = 2;
    static constexpr int stConnection = 3;
    static constexpr int stLoadLevel = 4;
    static constexpr int stStart = 5;
    static constexpr int stShowGoal = 6;
    static constexpr int stPlay = 7;
    static constexpr int stLevelComplete = 8;
    static constexpr int stLevelNotComplete = 9;
    static constexpr int stShowResults = 10;
    static constexpr int stPause = 11;
    static constexpr int stGameFieldHide = 12;
    static constexpr int stLoadLevelData = 13;
    static constexpr int stBanner = 17;

    // Has the art that a player's level draws the first time made ahead, mostly on worker threads: its
    // picture decoded and its pops filtered; before a new player's first level also the instructions
    // window's looks and the picture and pops of its demonstration.
    static void PrepareLevel(int level);

    // The connection message stays at least this long before the opponent is asked for.
    static constexpr std::int64_t TIME_WAIT_OPPONENT = 5000;
    // Without a connection by then the level starts without opponent.
    static constexpr std::int64_t TIME_WAIT_CONNECTION = 7000;
    // Without an opponent reply by then the level starts without opponent.
    static constexpr std::int64_t TIME_WAIT_RECORD = 10000;
    // How long the level-start banner shows.
    static constexpr std::int64_t TIME_START_BANNER = 2000;
    // The centre message's pulse step per logic run.
    static constexpr double PULSE_STEP = 0.025;
    static constexpr double INACTIVE_ALPHA = 0.3;
    static constexpr double GOAL_FIELD_ALPHA = 0.1;

    // An opponent reply read as the rules of the game say: none when it names no opponent.
    struct Opponent {
        std::optional<std::string> name;
        std::optional<std::string> record;
    };
    static std::optional<Opponent> ParseOpponentReply(const std::string& reply);

    // What the application root needs of this screen: Back in play or behind the results and the Menu
    // key in play press the Menu button, Back on the banner cover closes it; a focus loss pauses a
    // level in play.
    static Zorbinth::WindowPlug Plug();

    OWGame();
    void Init() override;
    void Free() override;

    using OIObject::State;
    void State(int state) override;
    void OnEnterFrame(rt::Event& event) override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    // The application lost its focus: a level in play pauses behind the in-game menu.
    void OnDeactivate();
    using OIObject::prActive;
    // Reactivation also closes the banner cover.
    void prActive(bool active) override;
    // The banner cover goes (with its animation); the next level then starts.
    void CloseBanner();

    // The right-hand panel, filled by the rows of UI::OWGame.
    std::shared_ptr<rt::DisplayObject> iGameName, iMenu, iSite, iScore, iLevel, iScoreO, iBorder, iInvisibleButton;
    std::shared_ptr<OCounter> iScoreCounter, iLevelCounter, iScoreCounterO;

    // The centre element: a message, a banner, the instructions or the results dialog; null for none.
    std::shared_ptr<OIObject> iInfo;
    std::shared_ptr<OWInfoPanel> iInfoP;
    // The pieces of the level in play; null between levels.
    std::shared_ptr<OGGame> iGame;
    std::shared_ptr<OGTimer> iGTimer;
    std::shared_ptr<OGDigitsPanel> iDigitsPanel;
    std::shared_ptr<OGInfo> iInfoGame;
    std::shared_ptr<OMPGame> iGameMP;
    std::shared_ptr<OLOpponentPlay> iOPlayer;

    int iLevelVal = 0;
    bool iMultiPlayer = false;
    std::optional<std::string> iRecordO, iNameO;
    bool iOppEndGame = false;
    int iOppScore = 0;
    bool flag_in_game_menu = false;
    std::int64_t iShowTime = 0;
    // The spare width of a stage wider than 4:3, on each side, in design units.
    double iAlign = 0;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    // States and flow (OWGame.cpp).
    void EnterConnection();
    void EnterStart();
    void EnterShowGoal();
    void EnterLevelComplete();
    void EnterLevelNotComplete();
    void EnterShowResults();
    void StepConnection();
    void StepLoadLevel();
    void StepPlay();
    void StepLevelEnd();
    void FinishLevel();
    // What the screens after a level's end show made ahead: the results' looks, the next level's art.
    void PrepareLevelEnd();
    void WriteResults(int score, int timeBonus, int bonus);
    void UploadRecord();
    void OpenInGameMenu();
    void ApplyInGameMenuChoice();
    // The centre element is gone or has hidden itself and finished animating.
    bool InfoClosed() const;
    void ListenOnStage(bool keys);
    void StopListeningOnStage();
    bool Active() const { return prActive(); }

    // Opponent (OWGameOpponent.cpp).
    void ReadOpponentReply();
    int OpponentBonus() const;
    bool GhostStillIn() const;
    void NewGameOpponent();
    void PlayOpponent();
    bool SplashInfoMessage();

    // Panel and messages (OWGamePanel.cpp).
    void BuildPanel();
    void AddInfo(std::shared_ptr<OIObject> element, bool animate = true, bool goal = false);
    void PlaceTopAt(double y);
    // The play's panels and the goal drafted, so that the goal's frame finds their looks made.
    void PreparePlay();
    void NewGame();
    double FieldWidth() const { return 600 + 2 * iAlign; }
    void SetVisibleGame(bool visible);
    void SetVisibleGameOpponent(bool visible);
    void FreeLevel();
    // Whether the object and its children take pointer input.
    static void TakeInput(rt::DisplayObject* object, bool take);
    void ButtonsTakeInput(bool take);
    void OpenPortal();

    // Commands (OWGameCommands.cpp).
    void RegisterCommands();

    OReceiver iReceiver;
    std::int64_t iITimer = 0;
    double iDAlpha = PULSE_STEP;
    rt::Value iLevelData;
    std::weak_ptr<rt::Stage> iStage;
    std::vector<rt::EventDispatcher::ListenerId> iStageListeners;
    rt::EventDispatcher::ListenerId iSiteListener = 0;
};
