/*
 * Runs the game's shell: it starts the platform services, picks the language, and moves the player
 * from window to window by a stack of menu items. A window is opened by pushing its item;
 * OnMenuItem takes the top item and either acts on it or has Open make the window from the
 * Windows() table. Open leaves a follow-up item on the stack for when that window goes.
 * OnEnterFrame drives this: once iWindow is hidden or inactive and its animation is over, it takes
 * the next item. The key and focus handlers steer the same windows through optional hooks in the
 * table.
 */
#include "Zorbinth.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "Partner.h"
#include "UI.h"
#include "engine/ad/AdMobCustom.h"
#include "engine/ad/AdReports.h"
#include "engine/ad/FlurryAdCustom.h"
#include "engine/ad/OAdPlatform.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OFileSystemANDROID.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OShare.h"
#include "engine/core/OShareDesktop.h"
#include "engine/core/ORateSystemANDROID.h"
#include "engine/core/OSound.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/core/OSupportSystem.h"
#include "engine/display/effects/OEffects.h"
#include "engine/game/OCGame.h"
#include "engine/interface/OAlert.h"
#include "engine/interface/OMoreGames.h"
#include "engine/interface/ONativeAlert.h"
#include "engine/interface/ONativeAlertAndroid.h"
#include "engine/multipleer/IMultiplayer.h"
#include "engine/multipleer/OMultiplayerConst.h"
#include "hayzap/OHayZap.h"
#include "main/objects/PlayHavenService.h"
#include "main/util/SConfig.h"
#include "main/util/SConfigLoader.h"
#include "main/windows/OWBanner.h"
#include "main/windows/OWChoosePlayer.h"
#include "main/windows/OWCloseApp.h"
#include "main/windows/OWEnterName.h"
#include "main/windows/OWGame.h"
#include "main/windows/OWHighScores.h"
#include "main/windows/OWInGameMenu.h"
#include "main/windows/OWInstruction.h"
#include "main/windows/OWIntro.h"
#include "main/windows/MoreGamesOffer.h"
#include "main/windows/OWLanguage.h"
#include "main/windows/OWMenu.h"
#include "main/windows/OWNativeAlert.h"
#include "main/windows/OWOptions.h"
#include "main/windows/OWResults.h"
#include "rt/Application.h"
#include "rt/Clock.h"
#include "rt/Keyboard.h"
#include "rt/Random.h"
#include "rt/System.h"
#include "rt/Trace.h"

namespace {

// From this many connection errors on, StartRatingClient leaves a failed client alone instead of
// trying again at each opening of the main menu.
constexpr int kMaxRatingErrors = 5;

// The ids are menu items that OnMenuItem understands. In the confirmations below the first one
// carries out the act and the second, miLastWindow, goes back to the window beneath; an alert
// without a list gets nullopt.
std::shared_ptr<OWindow> alert(const rt::Value& table, std::optional<std::vector<int>> ids) {
    return New<OAlert>(table, std::move(ids));
}

// The first preferred language cut to two lower-case letters; the runtime's own code without a list.
std::string deviceLanguage() {
    // A tag such as "pt-BR" becomes "pt", the form in which isListed compares it with the ids of
    // the language rows.
    auto preferred = rt::System::preferredLanguages();
    std::string language = preferred.empty() ? rt::System::language() : preferred.front();
    language = language.substr(0, 2);
    // The character goes in as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return language;
}

bool isListed(const std::string& language) {
    return std::any_of(SConfig::list_language.begin(), SConfig::list_language.end(),
                       [&](const SConfig::LanguageRow& row) { return row.id == language; });
}

// An empty name is how the game state says that no player exists yet. It reads UI::iGAME, so it
// may be called only after UI::Init().
bool hasPlayer() { return !UI::iGAME->prPlayerName().empty(); }

// The name and code the rating client was last started with.
struct RatingPlayer {
    std::string name;
    std::string code;
    // Both fields count: the same name with another code is another player and makes
    // StartRatingClient restart a running client.
    bool operator==(const RatingPlayer&) const = default;
};
RatingPlayer& ratingPlayer() {
    static RatingPlayer player;
    return player;
}

}  // namespace

// The table is built once, at the first call, but its functions run each time a window is opened,
// so the UI tables they name are read at that moment. The hooks beside make are optional, and
// callers test them before use.
std::map<int, Zorbinth::WindowPlug>& Zorbinth::Windows() {
    static std::map<int, WindowPlug> windows{
        {UI::miIntro, {[] { return New<OWIntro>(); }}},
        {UI::miCommingSoon, {[] { return alert(UI::OWCommingSoon, std::nullopt); }}},
        {UI::miDeletePlayerConfirm, {[] {
             return alert(UI::OWDeletePlayerConfirm, std::vector{UI::miDeletePlayer, UI::miLastWindow});
         }}},
        {UI::miDeleteScoresConfirm, {[] {
             return alert(UI::OWDeleteScoresConfirm, std::vector{UI::miDeleteScores, UI::miLastWindow});
         }}},
        {UI::miExitAppConfirm, {[] {
             return alert(UI::OWExitApplicationConfirm, std::vector{UI::miExitApp, UI::miLastWindow});
         }}},
        {UI::miBanner, {[] { return New<OWBanner>(); }}},
        {UI::miCloseApp, {[] { return New<OWCloseApp>(); }}},
        {UI::miGameMP, OWGame::Plug()},
        {UI::miEnterNameFirst, {[] { return New<OWEnterName>(false); }}},
        {UI::miEnterNewName,
         {[] {
             auto entry = New<OWEnterName>(true);
             entry->prName("");
             return entry;
         }}},
        {UI::miMenu, {[] { return New<OWMenu>(); }}},
        {UI::miChoosePlayer,
         {[] { return New<OWChoosePlayer>(); },
          [](OWindow& chooser) { static_cast<OWChoosePlayer&>(chooser).PressCancel(); }}},
        {UI::miOptions, {[] { return New<OWOptions>(); }}},
        {UI::miLanguage, {[] { return New<OWLanguage>(); }}},
        {UI::miHighScores,
         {.make = [] { return New<OWHighScores>(); },
          .scoresPage = [](OWindow& scores) { return static_cast<OWHighScores&>(scores).prPage(); }}},
        {UI::miInstructions, {[] { return New<OWInstruction>(); }}},
        // Back leaves the results dialog as it is; its first button closes it.
        {UI::miResultsMP, {.make = [] { return New<OWResults>(); }, .onBack = [](OWindow&) {}}},
        {UI::miInGameMenu,
         {[] { return New<OWInGameMenu>(); },
          [](OWindow& menu) { static_cast<OWInGameMenu&>(menu).Resume(); }}},
    };
    return windows;
}

// Its result is the argument of the base constructor, so these services are started before
// OApplication and the members of this class are constructed. The returned view points at a
// literal and stays valid.
std::string_view Zorbinth::StartPlatformServices() {
    OGlobal::LocalCacheEnabled(true);
    OFileSystem::init<OFileSystemANDROID>();
    ONativeAlert::init<ONativeAlertAndroid>();
    OWNativeAlert::Install();  // the message boxes are the game's own, drawn in its skin
    OHayZap::getInstance().init();
    return "Zorbinth";
}

Zorbinth::Zorbinth() : OApplication(StartPlatformServices()) {
    // This has to come first: the calls below hand on or read UI::iGAME.
    UI::Init();  // also hands the game state to the support system and puts "music.mp3" in the play list
    OStatisticSystem::init(Partner::MakeAnalytics(), UI::iGAME, Partner::FlurryID);
    AdReports::install({OStatisticSystem::showedIngameBannerWindow, OStatisticSystem::clickBannerInGame,
                        OStatisticSystem::clickBannerInMoregames});
    OSupportSystem::setMainConfiguration(*this, UI::iGAME);
    OSupportSystem::setRateConfiguration({Partner::iGameAppId, UI::strGameName, Partner::iRateLevel,
                                          Partner::iRateRemaindLevel, Partner::sGameStoreUrl,
                                          OSupportSystem::rateDialogClass<ORateSystemANDROID>()});
    // The language must be settled here, since the ad configuration, and later the report that the
    // game has loaded, take SConfig::language as it stands when they are called.
    ChooseLanguage();
    UI::ReInit();
    OSupportSystem::setAdConfiguration(
        {UI::sGameId, UI::strGameName, OAdPlatform::ANDROID, UI::sGamesUrl, SConfig::language,
         [](const std::string& gameName) { return New<OMoreGames>(gameName, OSupportSystem::hideMoreGames); }});
    OSupportSystem::autoShowMoreGames = false;
    OShare::init<OShareDesktop>();
    AdMobCustom::init(Partner::AD_MOB_ID_ANDROID_BANNER);
    AdMobCustom::visible = false;
    FlurryAdCustom::init();
    UI::iGAME->addCounter();
    PreloadPlacements();
    OStatisticSystem::gameLoaded(SConfig::language);
    if (auto* application = rt::Application::current()) {
        // The handler captures nothing of this object and tests UI::iGAME, so it can still run
        // when either is already gone.
        application->setBeforeQuit([] {
            if (UI::iGAME) UI::iGAME->SaveCache();
        });
    }
}

Zorbinth::~Zorbinth() { RemoveKeyListeners(); }

// Without a PlayHaven service nothing is loaded. The main menu's placement is fetched only if the
// game state allows it to be shown.
void Zorbinth::PreloadPlacements() {
    if (!UI::iPlayHaven) return;
    UI::iPlayHaven->init();
    UI::iPlayHaven->preloadContent(PlayHavenService::UPSELL_PLAISMENT);
    UI::iPlayHaven->preloadContent(PlayHavenService::MORE_GAMES_PLAISMENT);
    if (UI::iGAME->isShowPlayHaven()) UI::iPlayHaven->preloadContent(PlayHavenService::MAIN_MENU_PLAISMENT);
}

void Zorbinth::ChooseLanguage() {
    const std::string device = deviceLanguage();
    SConfig::language = device;
    bool changed = false;
    // The device language is kept with the player so that the next start can tell whether it has
    // changed since.
    if (hasPlayer() && UI::iGAME->prSysLang() != device) {
        UI::iGAME->prSysLang(device);
        changed = true;
    }
    // The question is asked of the device's own code, not of SConfig::language, which
    // ValidLanguage may work on.
    bool listed = isListed(device);
    SConfigLoader::ValidLanguage();
    // A newly changed device language wins over the player's stored one, but only if the game
    // lists it. With "ru" stored and the device gone from "en" to "fr", a listed "fr" is used; if
    // "fr" is not listed, or the device has not changed, "ru" is taken.
    if (!hasPlayer() || (changed && listed)) return;
    if (auto stored = UI::iGAME->prLang(); !stored.empty()) {
        SConfig::language = stored;
        SConfigLoader::ValidLanguage();
    }
}

void Zorbinth::Init() {
    // A stage without a size leaves everything undone, so a later call can still do the whole
    // set-up.
    if (!stage() || stage()->stageWidth() == 0 || stage()->stageHeight() == 0) return;
    InitBackground({UI::OBG02}, 0);
    OApplication::Init();
    prMenuItem(UI::miIntro);
    if (iLayerWindow) removeChild(iLayerWindow.get());
    // The ad layer is added before the window layer, so windows are drawn above it. The window
    // layer is made anew on each run, while the ad layer is kept.
    if (!iLayerAPI) iLayerAPI = std::make_shared<rt::Sprite>();
    addChild(iLayerAPI);
    iLayerWindow = std::make_shared<rt::Sprite>();
    addChild(iLayerWindow);
    // The rotator needs its layer and the language before it can show the advertisement that
    // precedes the game. InitGame is handed over as the callback, so the first window is queued
    // only when the rotator calls it.
    InitAd();
    Partner::iAdRotator->ShowPreGameAd([this] { InitGame(); });
    // Listeners of an earlier run are taken off first, or one key press would be handled twice.
    RemoveKeyListeners();
    // The stage is remembered because the listeners must later be removed from this same stage,
    // even if stage() no longer gives it.
    keyStage_ = stage()->sharedAs<rt::Stage>();
    keyDownListener_ = stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& event) {
        onSoftKey(static_cast<rt::KeyboardEvent&>(event));
    });
    keyUpListener_ = stage()->addEventListener(rt::KeyboardEvent::KEY_UP, [this](rt::Event& event) {
        onSoftKeyUp(static_cast<rt::KeyboardEvent&>(event));
    });
}

void Zorbinth::InitAd() { Partner::iAdRotator->Init(iLayerAPI, SConfig::language); }

void Zorbinth::InitGame() {
    // The flag keeps a second run of InitGame from starting the music again.
    if (!musicStartPlay) {
        OSound::PlayMusic();
        musicStartPlay = true;
    }
    prMenuItem(hasPlayer() ? UI::miMenu : UI::miEnterNameFirst);
    // The first window's looks are filtered on worker threads while this frame ends; it opens on the
    // next, so that no frame both starts the application and makes its first window.
    if (hasPlayer()) {
        OWMenu::PrepareArt();
    } else {
        OEffects::PrepareRows(UI::OWEnterName);
    }
    // OnEnterFrame sees this flag at its next run and opens the item pushed above.
    iFirstWindowWaits = true;
}

void Zorbinth::PrepareNextWindow() {
    static const std::set<int> drafted{UI::miOptions, UI::miLanguage, UI::miHighScores, UI::miChoosePlayer};
    // This is called on every frame of the leaving animation, so the flag limits the work to once
    // per change of window. With an empty stack the flag stays unset and the next frame asks
    // again.
    if (iNextWindowPrepared || MenuItems().empty()) return;
    iNextWindowPrepared = true;
    // The item is only looked at here; OnMenuItem takes it off the stack later.
    const int next = MenuItems().back();
    if (next == UI::miInstructions) {
        OWInstruction::PrepareArt();
    } else if (drafted.contains(next)) {
        // at() throws for an unknown id, so an id added to the drafted set must also have a row in
        // Windows().
        OEffects::Prepare([next] { Windows().at(next).make(); });
    }
}

void Zorbinth::OnEnterFrame(rt::Event& event) {
    OApplication::OnEnterFrame(event);
    UI::iMP->OnEnterFrame();
    if (std::exchange(iFirstWindowWaits, false)) {
        OnMenuItem();
        UI::iGAME->TellWhenNotSaving();
        return;
    }
    // Once the main menu stands, the player's level is prepared for.
    if (!iLevelPrepared && CurrentWindowId() == UI::miMenu && iWindow->prActive()) {
        iLevelPrepared = true;
        OWGame::PrepareLevel(UI::iGAME->prLevel());
    }
    // A window showing and active waits for nothing; asking whether it animates walks its whole tree.
    if (!iWindow || (iWindow->prVisible() && iWindow->prActive())) return;
    // While the window left animates away, the looks of the one to come are made ahead.
    if (iWindow->prAnimation()) {
        PrepareNextWindow();
        return;
    }
    // The animation is over, so the next change of window may prepare again.
    iNextWindowPrepared = false;
    // A hidden window is closed for good. It leaves the layer before OnMenuItem runs, so that
    // miLastWindow finds the window beneath it on top. Its id is forgotten while the pointer is
    // still valid, and the local variable keeps it alive through Free.
    if (!iWindow->prVisible()) {
        if (iWindow->parent()) iWindow->parent()->removeChild(iWindow.get());
        Forget(iWindow.get());
        auto hidden = std::move(iWindow);
        hidden->Free();
        // A window that is visible but inactive stays in the layer, and the next one opens above
        // it. This is how a dialog can later return to it through miLastWindow.
        OnMenuItem();
    } else if (!iWindow->prActive()) {
        OnMenuItem();
    }
}

void Zorbinth::OnPress(rt::Event* event, const rt::Value& sender) {
    // Only a call without an event and with a number counts as a menu item. It is merely pushed;
    // the window opens when OnEnterFrame finds the current one hidden or inactive.
    if (!event && sender.isNumber()) prMenuItem(sender.toInt());
}

// Puts a new window on top and makes it current. The followUp item is pushed only once the window
// exists, so a failed opening leaves the stack as it was. Items pushed later, while the window is
// open, lie above followUp and are taken before it.
bool Zorbinth::Open(int windowId, int followUp) {
    auto plug = Windows().find(windowId);
    auto window = plug != Windows().end() && plug->second.make ? plug->second.make() : nullptr;
    if (!window) {
        rt::trace("[Zorbinth] window id " + std::to_string(windowId) + " opens nothing");
        return false;
    }
    prMenuItem(followUp);
    iLayerWindow->addChild(window);
    iWindowIds[window.get()] = windowId;
    iWindow = std::move(window);
    return true;
}

void Zorbinth::OnMenuItem() {
    // Reading the item also takes it off the stack, so a case that calls OnMenuItem again goes on
    // to the one beneath.
    int windowId = prMenuItem();
    switch (windowId) {
        case UI::miLastWindow:
            // Returning makes no new window: the one on top of the layer is made active again.
            // With an empty layer the main menu is opened instead.
            if (auto top = getTopWindow()) {
                iWindow = top;
                iWindow->prActive(true);
            } else {
                Open(UI::miMenu, UI::miNullWindow);
            }
            break;
        case UI::miIntro: Open(windowId, hasPlayer() ? UI::miMenu : UI::miEnterNameFirst); break;
        case UI::miEnterNameFirst: Open(windowId, UI::miMenu); break;
        case UI::miMenu:
            // The main menu needs a player, so without one the name entry is put in front; its
            // follow-up leads back here.
            if (!hasPlayer()) {
                prMenuItem(UI::miEnterNameFirst);
                OnMenuItem();
                break;
            }
            StartRatingClient();
            Open(windowId, UI::miNullWindow);
            break;
        case UI::miDeletePlayer:
            // If DeletePlayer answers false, a new name is asked for before going back; otherwise
            // the next item is taken at once.
            if (UI::iGAME->DeletePlayer(UI::iGAME->prPlayerName())) {
                OnMenuItem();
            } else {
                Open(UI::miEnterNewName, UI::miLastWindow);
            }
            break;
        case UI::miDeleteScores: DeleteScores(); break;
        case UI::miGameMP: Open(windowId, UI::miMenu); break;
        case UI::miExitApp: Quit(); break;
        // These all open above the current window and return to it when they close.
        case UI::miEnterNewName:
        case UI::miCommingSoon:
        case UI::miChoosePlayer:
        case UI::miDeletePlayerConfirm:
        case UI::miOptions:
        case UI::miHighScores:
        case UI::miDeleteScoresConfirm:
        case UI::miResultsMP:
        case UI::miInstructions:
        case UI::miInGameMenu:
        case UI::miLanguage:
        case UI::miExitAppConfirm:
        case UI::miBanner:
        case UI::miCloseApp: Open(windowId, UI::miLastWindow); break;
        default: break;  // an empty stack, miNullWindow and the ids without an action
    }
}

void Zorbinth::StartRatingClient() {
    auto& client = *UI::iMP;
    RatingPlayer player{UI::iGAME->prPlayerName(), UI::iGAME->prUniqueCode()};
    int state = client.State();
    // A client still running for another player is restarted, so that it never sends as that player.
    bool otherPlayer = state != OMultiplayerConst::stNone && !(ratingPlayer() == player);
    // This test comes before the reset below, which would otherwise restart a client that has
    // failed too often.
    if (state == OMultiplayerConst::stConnectionError && client.prErrorsCount() >= kMaxRatingErrors) return;
    if (state == OMultiplayerConst::stConnectionError || otherPlayer) client.State(OMultiplayerConst::stNone);
    // Only an idle client is started. One that runs for the same player is left untouched, so
    // opening the main menu repeatedly does not disturb it.
    if (client.State() != OMultiplayerConst::stNone) return;
    ratingPlayer() = player;
    client.Init(player.name, player.code);
}

// Expects the confirmation to have left the layer already, with the high-scores window on top
// again. That window's page decides: page 0 clears the local scores, another page the personal
// ones. The next item is taken in either case, even if nothing was cleared.
void Zorbinth::DeleteScores() {
    auto top = getTopWindow();
    auto opened = top ? iWindowIds.find(top.get()) : iWindowIds.end();
    auto plug = opened == iWindowIds.end() ? Windows().end() : Windows().find(opened->second);
    if (plug == Windows().end() || !plug->second.scoresPage) {
        rt::trace("[Zorbinth] the high-scores window is not on top: no table is cleared");
    } else if (plug->second.scoresPage(*top) == 0) {
        UI::iGAME->ClearLocalScores(0);
    } else {
        UI::iGAME->ClearPersonalScores(0);
    }
    OnMenuItem();
}

void Zorbinth::Quit() {
    // The cache is not saved here but in the handler that the constructor gives to setBeforeQuit.
    if (auto* application = rt::Application::current()) application->quit();
}

// The last child is the one drawn on top. The result is null without a layer, with an empty one,
// or if that child is not an OWindow.
std::shared_ptr<OWindow> Zorbinth::getTopWindow() const {
    if (!iLayerWindow || iLayerWindow->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<OWindow>(iLayerWindow->children().back());
}

void Zorbinth::CloseAllWindows() {
    if (!iLayerWindow) return;
    // The windows are copied first because removeChild changes the list that is being walked.
    std::vector<std::shared_ptr<OWindow>> windows;
    for (const auto& child : iLayerWindow->children()) {
        if (auto window = std::dynamic_pointer_cast<OWindow>(child)) windows.push_back(window);
    }
    for (std::size_t i = 0; i < windows.size(); ++i) {
        windows[i]->Free();
        // Of three windows the first two are removed and forgotten here. The third is only hidden
        // and made current, so that OnEnterFrame takes it away and moves on to the next menu item.
        if (i + 1 < windows.size()) {
            iLayerWindow->removeChild(windows[i].get());
            Forget(windows[i].get());
        } else {
            windows[i]->prVisible(false);
            iWindow = windows[i];
        }
    }
    OGlobal::ClearLocalCache();
}

int Zorbinth::CurrentWindowId() const {
    auto found = iWindow ? iWindowIds.find(iWindow.get()) : iWindowIds.end();
    // The answer -1 stands for no current window, and PlugOfCurrent relies on the table having no
    // such key.
    return found == iWindowIds.end() ? -1 : found->second;
}

const Zorbinth::WindowPlug* Zorbinth::PlugOfCurrent() const {
    auto found = Windows().find(CurrentWindowId());
    return found == Windows().end() ? nullptr : &found->second;
}

// The map is keyed by bare pointers and does not keep windows alive, so this must be called
// whenever a window is dropped.
void Zorbinth::Forget(const rt::DisplayObject* window) { iWindowIds.erase(window); }

void Zorbinth::OnDeactivate(rt::Event& event) {
    // The hook runs before the save, so what it changes in the game state is saved too. Saving
    // here matters because Android may end an app in the background without further notice.
    if (const auto* plug = PlugOfCurrent(); plug && plug->onFocusLoss) plug->onFocusLoss(*iWindow);
    UI::iGAME->SaveCache();
    if (UI::moreGamesClicked) {
        UI::moreGamesClicked = false;
        // A value of -1 falls in neither range, so leaving through a more-games click brings no
        // offer now and no advertisement on return.
        mRandom = -1;
        return;
    }
    // One draw settles both halves of a trip out of the app: 0.3 gives 3 and shows the offer at
    // once, while 0.7 gives 7 and leaves it to OnActivate to show an advertisement.
    mRandom = rt::Random::random() * 10;
    if (mRandom > 0 && mRandom < 5) ShowMoreGamesOffer(false);
}

void Zorbinth::OnActivate(rt::Event& event) {
    if (UI::moreGamesClicked) return;
    if (mRandom >= 5) OHayZap::getInstance().showInterstentialAD();
    UI::moreGamesClicked = false;
}

void Zorbinth::onSoftKey(rt::KeyboardEvent& event) {
    switch (event.keyCode()) {
        case rt::Keyboard::BACK:
            BackPressed();
            // This stops the system's own answer to the key, so that the game alone decides what
            // Back does.
            event.preventDefault();
            break;
        case rt::Keyboard::MENU:
            if (const auto* plug = PlugOfCurrent(); plug && plug->onMenuKey) plug->onMenuKey(*iWindow);
            event.preventDefault();
            break;
        case rt::Keyboard::LEFT:
        case rt::Keyboard::RIGHT:
        case rt::Keyboard::UP:
        case rt::Keyboard::DOWN:
        case rt::Keyboard::SEARCH: event.preventDefault(); break;
        default: break;
    }
}

// Relies on key-down events repeating while Back is held. The first one acts on the current window
// and starts the timer; later ones only measure time. After iDelayBeforeShow the close window
// appears, and after a further iDelay the application quits.
void Zorbinth::BackPressed() {
    std::int64_t now = rt::getTimer();
    if (iKeyBackDown && !iShowExitWnd && now - iTimer > OWCloseApp::iDelayBeforeShow) {
        iShowExitWnd = true;
        // The window beneath is made inactive, not hidden, so that miLastWindow can bring it back
        // if the key is let go in time.
        if (iWindow) iWindow->prActive(false);
        prMenuItem(UI::miCloseApp);
        OnMenuItem();
        // The timer starts anew, so the test below measures from the showing of the close window
        // and not from the first press.
        iTimer = now;
    }
    if (iKeyBackDown && iShowExitWnd && now - iTimer > OWCloseApp::iDelay) Quit();
    if (iKeyBackDown) return;
    FirstBackPress();
    iKeyBackDown = true;
    iTimer = now;
}

void Zorbinth::FirstBackPress() {
    if (!iWindow) return;
    if (CurrentWindowId() == UI::miMenu) {
        // An inactive menu is already giving way to another window, so a further press must not
        // queue a second confirmation.
        if (!iWindow->prActive()) return;
        iWindow->prActive(false);
        prMenuItem(UI::miExitAppConfirm);
        OnMenuItem();
        return;
    }
    if (const auto* plug = PlugOfCurrent(); plug && plug->onBack) {
        plug->onBack(*iWindow);
    } else {
        // Hiding is enough: OnEnterFrame then removes the window and takes its follow-up item.
        iWindow->prVisible(false);
    }
}

void Zorbinth::onSoftKeyUp(rt::KeyboardEvent& event) {
    if (event.keyCode() != rt::Keyboard::BACK) return;
    // Both flags are cleared so that the next press counts as a first one again. Hiding the close
    // window breaks off the exit and lets its follow-up reactivate the window beneath.
    iKeyBackDown = false;
    iShowExitWnd = false;
    if (iWindow && CurrentWindowId() == UI::miCloseApp) iWindow->prVisible(false);
}

// Called from Init, Free and the destructor, so it has to cope with having nothing to remove:
// before the first Init, or once the stage is gone, the weak pointer gives null and it returns.
void Zorbinth::RemoveKeyListeners() {
    auto keyStage = keyStage_.lock();
    if (!keyStage) return;
    keyStage->removeEventListener(keyDownListener_);
    keyStage->removeEventListener(keyUpListener_);
    keyDownListener_ = keyUpListener_ = 0;
}

void Zorbinth::Free() {
    // The listeners hold a bare pointer to this object, so they go before the base is taken down.
    // The destructor does the same for an object that was never freed.
    RemoveKeyListeners();
    OApplication::Free();
}
