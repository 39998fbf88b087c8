/*
 * Runs a level from opening to results as a state machine: State does the work of entering a
 * state, and OnEnterFrame checks each frame whether it is time to leave it. The usual path is
 * loading, connection, an opponent request when the client is in its zone, the start message, the
 * goal, play, the level's end, results, and loading again. Timed states set iITimer on entry and
 * their steps measure from it, while iInfo holds the message or window that belongs to the current
 * state. Opening the in-game menu deactivates the window, and its choice is applied when the
 * window becomes active again.
 */
#include "main/windows/OWGame.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "GL.h"
#include "Partner.h"
#include "UI.h"
#include "com/quillmoor/extension/Networkinfo/AirNetworkInfo.h"
#include "engine/ad/AdMobCustom.h"
#include "engine/ad/FlurryAdCustom.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OSound.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/core/OSupportSystem.h"
#include "engine/display/ElementRow.h"
#include "engine/display/effects/OEffects.h"
#include "engine/game/OCGame.h"
#include "engine/interface/OApplication.h"
#include "engine/multipleer/IMultiplayer.h"
#include "engine/multipleer/OMultiplayerConst.h"
#include "engine/utils/SStrings.h"
#include "hayzap/OHayZap.h"
#include "main/objects/digits_panel/OGDigitsPanel.h"
#include "main/objects/multyplayer/OMPGame.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/ogtimer/OGInfo.h"
#include "main/objects/particle/CPrototypeFactory.h"
#include "main/objects/ogtimer/OGTimer.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "main/objects/olevels/OLLevels.h"
#include "main/objects/olevels/OLOpponentPlay.h"
#include "main/windows/OWBanner.h"
#include "main/windows/OWInGameMenu.h"
#include "main/windows/OWInfoPanel.h"
#include "main/windows/OWInstruction.h"
#include "main/windows/OWLoadProgress.h"
#include "main/windows/OWResults.h"
#include "rt/ArtRegistry.h"
#include "rt/Clock.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"

namespace {

std::int64_t now() { return rt::getTimer(); }

// UI::iMP must be set before any state that talks to the opponent service is entered.
IMultiplayer& rating() { return *UI::iMP; }

// The texts of a level's numbers, as its field and panel draw their pops.
std::vector<std::string> NumbersOf(const rt::Value& level) {
    std::vector<std::string> numbers;
    for (const rt::Value& row : level[2].asArray().items) numbers.push_back(row[0].toString());
    return numbers;
}

// The level number is not the table index; pictureIndex maps it to one.
const rt::Value& LevelData(int level) { return OEmbedsLevels::LEVELS()[OLLevels::pictureIndex(level)]; }

// A level's picture decoded on a worker thread and its pops' looks filtered ahead.
void PrepareLevelArt(const rt::Value& level) {
    // A level whose picture cell holds no art skips the decoding, but its number pops are still
    // prepared.
    if (const rt::Value& picture = level[1]; picture.isArt() && picture.asArt()) picture.asArt()->prepare();
    CPrototypeFactory::PrepareDigitParticleBitmaps(CPrototypeFactory::LEVEL_COLOURS, NumbersOf(level));
}

// A centre message built from its layout row.
std::shared_ptr<OIObject> Message(const rt::Value& row) {
    return std::dynamic_pointer_cast<OIObject>(ElementRow::Build(row));
}

// The connection message's top edge: clear of the rotator's inter-level advert while one shows.
double ConnectionTop() {
    auto advert = Partner::iAdRotator->getInterLevelRect();
    // The advert's height is in stage pixels and is converted to design units before clamping: 180
    // units gives 250, 400 stays 400, and 700 gives 500.
    return advert ? std::clamp(OGlobal::ToLocal(advert->height), 250.0, 500.0) : 300;
}

// A level number past the top of int, as the last level counter shows it, held at the top.
int ClampedToInt(std::int64_t number) {
    // The comparison is made in 64 bits, before the narrowing cast: 2147483648 becomes 2147483647
    // instead of wrapping to a negative number.
    return static_cast<int>(std::min<std::int64_t>(number, std::numeric_limits<int>::max()));
}

// Writes a cell of a row of a layout table; the array is shared, so the table itself changes.
void SetCell(const rt::Value& table, int row, int cell, rt::Value value) {
    table[row].asArray().set(cell, std::move(value));
}

}  // namespace

Zorbinth::WindowPlug OWGame::Plug() {
    // The states are captured by value because the returned handler outlives this call. In a state
    // that is not listed the key does nothing.
    auto pressMenuIn = [](std::vector<int> states) {
        return [states](OWindow& window) {
            auto& game = static_cast<OWGame&>(window);
            if (std::ranges::find(states, game.State()) != states.end()) game.OnPress(nullptr, game.iMenu);
        };
    };
    auto onBack = [pressMenu = pressMenuIn({stPlay, stShowResults})](OWindow& window) {
        auto& game = static_cast<OWGame&>(window);
        // Under the banner, Back closes the cover and the flow goes on to the next level; in the
        // other listed states it acts as the Menu button.
        game.State() == stBanner ? game.CloseBanner() : pressMenu(window);
    };
    return {.make = [] { return New<OWGame>(); },
            .onBack = onBack,
            .onMenuKey = pressMenuIn({stPlay}),
            .onFocusLoss = [](OWindow& window) { static_cast<OWGame&>(window).OnDeactivate(); },
            .scoresPage = {}};
}

OWGame::OWGame() : OWindow(UI::OWGame) {}

void OWGame::Init() {
    OWindow::Init();
    // Half of the width beyond 800 design units, so that the panel moves with a centred layout: a
    // 1920-pixel stage at scale 2 is 960 units wide, which gives 80 and puts the panel at 680.
    // Narrower stages would give a negative shift and are held at 0.
    iAlign = (OGlobal::StageRect().width / OGlobal::Scale() - 800) / 2;
    if (iAlign < 0) iAlign = 0;
    iInfoP = New<OWInfoPanel>();
    iInfoP->Pos(600 + iAlign, 80);
    iInfoP->SetVisible(false);
    addChild(iInfoP);
    State(stShow);
    BuildPanel();
    RegisterCommands();
}

void OWGame::PrepareLevel(int level) {
    // Level 0 is the one that passes through the instructions first, so their art and the demo
    // level's are prepared along with its own.
    if (level == 0) {
        OWInstruction::PrepareArt();
        PrepareLevelArt(OEmbedsLevels::iDataDemo());
    }
    PrepareLevelArt(LevelData(level));
}

void OWGame::Free() {
    Partner::iAdRotator->KillInterLevelAd();
    // The stage handlers capture this window, so they must be gone before it is torn down.
    StopListeningOnStage();
    if (iSite && iSiteListener) iSite->removeEventListener(iSiteListener);
    iSiteListener = 0;
    if (iOPlayer) iOPlayer->Free();
    iOPlayer.reset();
    if (iGame) iGame->Free();
    iGame.reset();
    OWindow::Free();
    iInfo.reset();
    iInfoP.reset();
    iGTimer.reset();
    iDigitsPanel.reset();
    iInfoGame.reset();
    iGameMP.reset();
}

void OWGame::State(int state) {
    // The new state is recorded before its entry work because that work may enter a further state.
    // Offline, one call with stLoadLevelData runs through stConnection and ends in stStart, so
    // code after a nested call must not assume the state it began with.
    OIObject::State(state);
    switch (state) {
        case stShow: iLevelVal = UI::iGAME->prLevel(); break;
        case stGoToPlay: AddInfo(New<OWInstruction>()); break;
        case stLoadLevelData:
            // Read again here because the end of the previous level has already moved prLevel on.
            iLevelVal = UI::iGAME->prLevel();
            AddInfo(New<OWLoadProgress>());
            iLevelData = LevelData(iLevelVal);
            State(stConnection);
            break;
        case stConnection: EnterConnection(); break;
        case stLoadLevel:
            iITimer = now();
            // The old reply is cleared before the request goes out; otherwise StepLoadLevel would
            // take it as the answer for this level.
            rating().ClearOpponentTurn(true);
            rating().Turn(rt::Value::array({"rdl", OLLevels::pictureIndex(UI::iGAME->prLevel()),
                                            OLLevels::pass(UI::iGAME->prLevel()), UI::iGAME->prPlayerName()}));
            break;
        case stStart: EnterStart(); break;
        case stShowGoal: EnterShowGoal(); break;
        case stPlay:
            // Undoes what EnterShowGoal did to the field, which was dimmed and took no taps while
            // the goal was shown.
            TakeInput(iGame->Field().get(), true);
            iGame->Field()->setAlpha(1);
            OSound::PlaySound(UI::OSBubbleBang07);
            iITimer = now();
            break;
        case stPause: iGame->prVisible(false); break;
        case stLevelComplete: EnterLevelComplete(); break;
        case stLevelNotComplete: EnterLevelNotComplete(); break;
        // Only hides things; the next frame enters stShowResults, which frees the level.
        case stGameFieldHide:
            SetVisibleGame(false);
            if (iMultiPlayer) SetVisibleGameOpponent(false);
            if (iInfo) iInfo->prVisible(false);
            break;
        case stShowResults: EnterShowResults(); break;
        case stBanner: AddInfo(New<OWBanner>()); break;
        default: break;
    }
}

// Every level begins with a fresh connection when the device is online; offline it starts at once
// without opponent.
void OWGame::EnterConnection() {
    const int level = UI::iGAME->prLevel();
    if (!AdMobCustom::adLoaded() || !AdMobCustom::adRectLoaded())
        AdMobCustom::showAdCenterBig(Partner::AD_MOB_ID_ANDROID_IAB_MRECT);
    // The interstitial is left out when numResultsShow is 2, and on levels below iAdStartLevel.
    if (UI::numResultsShow + 1 != 3 && Partner::iAdStartLevel <= level) OHayZap::getInstance().showInterstentialAD();
    iInfoP->State(OWInfoPanel::stNone);
    // The previous opponent is forgotten here. An empty iNameO is what makes EnterStart choose the
    // message without an opponent.
    iMultiPlayer = false;
    iRecordO.reset();
    iNameO.reset();
    // Must come before ConnectionTop is called below, which reads this advert's rectangle to place
    // the message.
    Partner::iAdRotator->ShowInterLevelAd();
    rating().ClearOpponentTurn(true);
    iITimer = now();
    AddInfo(Message(UI::OWGameConnection));
    PlaceTopAt(ConnectionTop());
    if (!AirNetworkInfo::networkInfo().isConnected()) {
        State(stStart);
        return;
    }
    // A connection attempt already under way is left to finish. In any other state, even when
    // already in the zone, the client is reset and started anew.
    if (rating().State() != OMultiplayerConst::stConnection) {
        rating().State(OMultiplayerConst::stNone);
        rating().Init(UI::iGAME->prPlayerName(), UI::iGAME->prUniqueCode());
    }
}

void OWGame::EnterStart() {
    const int level = UI::iGAME->prLevel();
    OStatisticSystem::startLevel(ClampedToInt(OLLevels::shownNumber(level)), OLLevels::pictureIndex(level) + 1,
                                 iMultiPlayer);
    iLevelCounter->prValue(ClampedToInt(OLLevels::shownNumber(iLevelVal)));
    const std::string caption =
        SStrings::getString("strLevel") + "  " + std::to_string(OLLevels::shownNumber(iLevelVal));
    if (!iNameO) {
        // The cells are written first because the message is built from the layout as it stands at
        // that moment.
        SetCell(UI::OWGameNewLevelWithNoOpponent, 0, 4, caption);
        AddInfo(Message(UI::OWGameNewLevelWithHoutOpponent));
        // Being in the zone means the connection worked and only an opponent was lacking; any
        // other client state shows the connection panel instead.
        iInfoP->State(rating().State() == OMultiplayerConst::stInZone ? OWInfoPanel::stUserNotFound
                                                                        : OWInfoPanel::stConnect);
    } else {
        SetCell(UI::OWGameNewLevel, 0, 4, caption);
        SetCell(UI::OWGameNewLevel, 2, 4, *iNameO);
        AddInfo(Message(UI::OWGameNewLevelWithOpponent));
        iInfoP->prOpponent(*iNameO);
        iInfoP->State(OWInfoPanel::stOpponent);
    }
    PlaceTopAt(300);
    iITimer = now();
    PreparePlay();
}

void OWGame::EnterShowGoal() {
    Partner::iAdRotator->KillInterLevelAd();
    FlurryAdCustom::destroyAd(Partner::FLURRY_FULLSCREEN);
    NewGame();
    if (iMultiPlayer) {
        NewGameOpponent();
        SetVisibleGameOpponent(true);
    }
    // Taps on the field are refused while the goal is up; the click that dismisses it reaches the
    // stage listener instead.
    TakeInput(iGame->Field().get(), false);
    SetVisibleGame(true);
    iGame->Field()->setAlpha(GOAL_FIELD_ALPHA);
    AddInfo(Message(UI::OWGameGoal), true, true);
    ListenOnStage(false);
    iITimer = now();
    // The buttons stay off until that stage click turns them back on, just before it enters
    // stPlay.
    ButtonsTakeInput(false);
}

// The order matters: the results and the record are written while prLevel still names the level
// just played, then NextLevel moves it on, and PrepareLevelEnd relies on that to prepare the
// coming level's art.
void OWGame::EnterLevelComplete() {
    FinishLevel();
    iOppScore = OpponentBonus();
    WriteResults(iScoreCounter->prValue(), iGame->TimeBonusScore(), iOppScore);
    SetCell(UI::OWResults, 6, 6, SStrings::getString("strNextLevel"));
    UploadRecord();
    iITimer = now();
    AddInfo(Message(UI::OWGameCL));
    if (iInfo) GL::PlateBehind(*iInfo);
    UI::iGAME->NextLevel();
    ListenOnStage(true);
    OSound::PlaySound(UI::OSBubbleBang03);
    OSupportSystem::levelComplete(true);
    OStatisticSystem::endLevel(true, GhostStillIn());
    PrepareLevelEnd();
}

void OWGame::EnterLevelNotComplete() {
    FinishLevel();
    WriteResults(iScoreCounter->prValue(), 0, 0);
    // A failed level uploads its record only if something was scored, whereas a completed one
    // always does.
    if (iGame->Score() > 0) UploadRecord();
    iITimer = now();
    AddInfo(Message(UI::OWGameNCL));
    if (iInfo) GL::PlateBehind(*iInfo);
    // The level number moves on after a failure too, again only once the record has been uploaded.
    UI::iGAME->NextLevel();
    ListenOnStage(true);
    OSound::PlaySound(UI::OSBubbleBang04);
    OSupportSystem::levelComplete(false);
    OStatisticSystem::endLevel(false, false);
    PrepareLevelEnd();
}

void OWGame::PrepareLevelEnd() {
    OEffects::PrepareRows(UI::OWResults);
    // prLevel already names the next level here, so its picture can be decoded while the player
    // looks at the result.
    PrepareLevelArt(LevelData(UI::iGAME->prLevel()));
}

// The level's result stands from here: no more taps on the field, a pending one dropped, and the Menu
// button out of reach.
void OWGame::FinishLevel() {
    TakeInput(iGame->Field().get(), false);
    iGame->Field()->State(OGField::stWaitClick);
    TakeInput(iMenu.get(), false);
}

// The score is the counter's, taken before the rules object counted any time bonus into its own.
void OWGame::WriteResults(int score, int timeBonus, int bonus) {
    const auto tmp = OGame::catTmp;
    UI::iGAME->Write(tmp, "Score", score);
    UI::iGAME->Write(tmp, "TimeBonus", timeBonus);
    UI::iGAME->Write(tmp, "Bonus", bonus);
    // With a score of 1200, a time bonus of 300 and an opponent bonus of 50, Result is 1550. The
    // parts must not overlap, so score must not already contain the time bonus.
    UI::iGAME->Write(tmp, "Result", score + bonus + timeBonus);
}

void OWGame::UploadRecord() {
    // The picture index and pass are taken from prLevel, so this must run before NextLevel or the
    // record would be filed under the wrong level.
    const int level = UI::iGAME->prLevel();
    rating().Turn(rt::Value::array({"wrl", OLLevels::pictureIndex(level), OLLevels::pass(level),
                                    UI::iGAME->prPlayerName(), iGame->prRecord()}));
}

void OWGame::EnterShowResults() {
    FreeLevel();
    AddInfo(New<OWResults>());
}

void OWGame::OnEnterFrame(rt::Event& event) {
    // The state is read once per frame, so a state entered during this switch gets its first step
    // on the next frame.
    switch (State()) {
        case stShow:
            if (!prAnimation()) State(iLevelVal > 0 ? stLoadLevelData : stGoToPlay);
            break;
        case stGoToPlay:
            if (!iInfo || !iInfo->prVisible()) {
                AddInfo(nullptr);
                State(stLoadLevelData);
            }
            break;
        case stConnection: StepConnection(); break;
        case stLoadLevel: StepLoadLevel(); break;
        case stStart:
            if (now() - iITimer > TIME_START_BANNER) State(stShowGoal);
            break;
        // The opponent's play is stepped here and in stPause, but the player's own rules object is
        // not; that happens only in play and at the level's end.
        case stShowGoal: PlayOpponent(); break;
        case stPlay: StepPlay(); break;
        case stPause: PlayOpponent(); break;
        case stLevelComplete:
        case stLevelNotComplete: StepLevelEnd(); break;
        case stGameFieldHide: State(stShowResults); break;
        case stShowResults:
            // The banner comes between levels only when its advert has loaded; otherwise the next
            // level begins loading at once.
            if (InfoClosed()) State(AdMobCustom::adLoaded() ? stBanner : stLoadLevelData);
            break;
        case stBanner:
            if (InfoClosed()) {
                AddInfo(nullptr);
                State(stLoadLevelData);
            }
            break;
        default: break;
    }
    OWindow::OnEnterFrame(event);
}

void OWGame::StepConnection() {
    // Called on every frame, whatever the outcome below, since it also drives the message's
    // fading.
    const bool faded = SplashInfoMessage();
    const std::int64_t waited = now() - iITimer;
    const int client = rating().State();
    // Even a client that is in the zone at once waits out TIME_WAIT_OPPONENT before the request.
    // Both exits need the window to be active, so the flow does not move on behind an open menu.
    if (waited > TIME_WAIT_OPPONENT && client == OMultiplayerConst::stInZone && Active()) {
        State(stLoadLevel);
    } else if ((waited > TIME_WAIT_CONNECTION || client == OMultiplayerConst::stConnectionError) && faded &&
               Active()) {
        State(stStart);
    }
}

void OWGame::StepLoadLevel() {
    const bool faded = SplashInfoMessage();
    const bool replied = rating().prOpponentTurn().has_value();
    // A reply that arrives while the message is still fading is kept until the fade ends, and the
    // timeout below no longer applies to it. A connection error in the meantime starts the level
    // without reading it.
    if (faded && replied) {
        ReadOpponentReply();
        State(stStart);
    } else if ((now() - iITimer > TIME_WAIT_RECORD && !replied) ||
               rating().State() == OMultiplayerConst::stConnectionError) {
        State(stStart);
    }
}

void OWGame::StepPlay() {
    // The counter is updated before the step on purpose. If the step ends the level and adds a
    // time bonus of 300 to a score of 1200, the counter still shows 1200 when the results are
    // written, and the bonus is not counted twice.
    iScoreCounter->prValue(iGame->Score());
    iGame->OnEnterFrame();
    if (iGame->State() == OGGame::stLevelComplite) {
        State(stLevelComplete);
    } else if (iGame->State() == OGGame::stLevelFailed) {
        State(stLevelNotComplete);
    }
    PlayOpponent();
}

void OWGame::StepLevelEnd() {
    iGame->OnEnterFrame();
    // Here the counter follows the step, so it climbs to the score with any bonus included; the
    // results were already written on entry.
    iScoreCounter->prValue(iGame->Score());
    PlayOpponent();
}

void OWGame::OnPress(rt::Event* event, const rt::Value& sender) {
    // The event may be null, as the key handlers in Plug pass none, so only the sender is
    // examined.
    if (!sender.isDisplay()) return;
    const auto& control = sender.asDisplay();
    if (control == iMenu) {
        if (State() != stLevelComplete && State() != stLevelNotComplete) OpenInGameMenu();
    } else if (control == iInvisibleButton) {
        OpenPortal();
    }
}

void OWGame::OnDeactivate() {
    if (State() == stPlay) OpenInGameMenu();
}

void OWGame::OpenInGameMenu() {
    // Tells prActive that the next activation is the return from this menu, so that other
    // activations do not apply a menu choice.
    flag_in_game_menu = true;
    // Only play is paused. In other states the menu opens over the state as it is, and resuming
    // later leaves that state unchanged.
    if (State() == stPlay) {
        ButtonsTakeInput(false);
        State(stPause);
    }
    if (OApplication::sInstance) OApplication::sInstance->OnPress(nullptr, UI::miInGameMenu);
    prActive(false);
}

// A window that is hidden but still animating does not count as closed, so its closing animation
// can finish before the flow moves on.
bool OWGame::InfoClosed() const { return !iInfo || (!iInfo->prVisible() && !iInfo->prAnimation()); }

void OWGame::CloseBanner() {
    // Only hides the cover; OnEnterFrame notices that it has closed and starts loading the next
    // level.
    if (State() == stBanner && iInfo) iInfo->prVisible(false);
}

void OWGame::prActive(bool active) {
    OWindow::prActive(active);
    setAlpha(active ? 1 : INACTIVE_ALPHA);
    // Coming back to this window also ends a banner that was showing.
    if (active) CloseBanner();
    if (active && flag_in_game_menu) ApplyInGameMenuChoice();
}

void OWGame::ApplyInGameMenuChoice() {
    // Cleared first, so that one menu visit is applied once.
    flag_in_game_menu = false;
    switch (OWInGameMenu::PRESS_BTN) {
        case OWInGameMenu::BTN_RESUME:
            if (State() != stPause) break;
            OIObject::State(stPlay);  // no entry actions: no start sound, the time mark stands
            StopListeningOnStage();
            // Reverses the hiding done on entering stPause, as the buttons below reverse
            // OpenInGameMenu.
            iGame->prVisible(true);
            ButtonsTakeInput(true);
            break;
        case OWInGameMenu::BTN_MAIN_MENU:
            OSound::MusicVolume(UI::iGAME->prMusicVolume());
            OSound::SoundVolume(UI::iGAME->prSoundVolume());
            if (OApplication::sInstance) OApplication::sInstance->prMenuItem(UI::miMenu);
            prVisible(false);
            break;
        default: break;
    }
}

// The stage's next click (and, at a level's end, key press) moves the flow on.
void OWGame::ListenOnStage(bool keys) {
    // Any earlier listeners are dropped first, so two sets are never registered and one click
    // cannot act twice.
    StopListeningOnStage();
    auto stage = OGlobal::prStage();
    if (!stage) return;
    iStage = stage;
    // One handler serves both uses, and the state at the time of the input decides what it does.
    // It removes all the listeners before moving on, so after a click ends the wait, a key press
    // cannot advance the flow again.
    auto onInput = [this](rt::Event&) {
        switch (State()) {
            case stShowGoal:
                StopListeningOnStage();
                ButtonsTakeInput(true);
                AddInfo(nullptr);
                State(stPlay);
                break;
            case stLevelComplete:
            case stLevelNotComplete:
                StopListeningOnStage();
                State(stGameFieldHide);
                break;
            default: break;
        }
    };
    iStageListeners.push_back(stage->addEventListener(rt::MouseEvent::CLICK, onInput));
    if (keys) iStageListeners.push_back(stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, onInput));
}

void OWGame::StopListeningOnStage() {
    // The stage is held weakly; if it is already gone, there is nothing to unregister and only the
    // ids are forgotten. Calling this with no listeners does nothing.
    if (auto stage = iStage.lock()) {
        for (auto id : iStageListeners) stage->removeEventListener(id);
    }
    iStageListeners.clear();
    iStage.reset();
}
