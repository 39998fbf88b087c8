#pragma once
// The registry: window ids, build settings, the service instances, the art and sound entries, the
// animator presets, the colour lists and the active layout tables, reached by every screen by name.
//
// Init runs once, where the main class's constructor reaches it: after the storage back end is chosen
// and the application name is set (the name names the save file), before analytics. In this order it
// defines the code-made art symbols and registers the skin's GEL presets, binds the art entries,
// builds the presets and colour lists, registers the seven sound effects, creates the game state
// (which reads the save file), the rating client and the content-placement adapter, hands the game
// state to the support system, and puts "music.mp3" in the music play list. It loads no text.
//
// The active table slots stay null until the first ReInit, which fills every one of them from the
// current language's layout set (UILayoutSet.h). A slot then holds the set's own table, not a copy:
// a window that writes a cell through UI::OWHighScoreLocal writes it into the set's table, where the
// rows the high-scores window builds read it.
//
// Settings whose values are ours to choose are harmless placeholders of this build; the secrets
// (the rating server's secure code, the content-placement credentials) are empty and never traced.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/OSound.h"
#include "rt/Value.h"

class OCGame;
class IMultiplayer;
class PlayHavenService;
struct LayoutSettings;

struct UI {
    UI() = delete;

    // The music's play list holds this one track (Init).
    static constexpr const char* sMusicTrack = "music.mp3";

    // Window ids: what the application root opens or does when it pops one from its stack.
    static constexpr int miNullWindow = 0;
    static constexpr int miLastWindow = 1;
    static constexpr int miIntro = 2;
    static constexpr int miEnterNameFirst = 3;
    static constexpr int miEnterNewName = 4;
    static constexpr int miMenu = 5;
    static constexpr int miCommingSoon = 6;
    static constexpr int miChoosePlayer = 7;
    static constexpr int miDeletePlayerConfirm = 8;
    static constexpr int miDeletePlayer = 9;
    static constexpr int miOptions = 10;
    static constexpr int miResultsSP = 15;  // used by nothing
    static constexpr int miHighScores = 17;
    static constexpr int miDeleteScoresConfirm = 18;
    static constexpr int miDeleteScores = 19;
    static constexpr int miGameMP = 21;
    static constexpr int miResultsMP = 22;
    static constexpr int miInstructions = 24;
    static constexpr int miSSaver = 25;       // used by nothing
    static constexpr int miLevelEditor = 26;  // used by nothing
    static constexpr int miInGameMenu = 27;
    static constexpr int miLanguage = 28;
    static constexpr int miMoreGames = 29;  // used by nothing
    static constexpr int miExitAppConfirm = 31;
    static constexpr int miExitApp = 32;
    static constexpr int miBanner = 33;
    static constexpr int miCloseApp = 34;

    // Build settings. The game server's addresses and the site's caption come from the build
    // (BuildSettings.h); the game's id on the server and the portal's names are this build's own.
    static constexpr const char* sGamesUrl = BuildSettings::adServer;
    static constexpr const char* sServerUrl = BuildSettings::ratingService;
    static constexpr int sGameId = 100;
    static constexpr int sGameBannerId = sGameId;
    // Shared with the rating server; empty in this build (RatingServerSettings).
    static std::string sGameSecureCode();
    static constexpr const char* strGameName = "Vandrel Numbers";
    static constexpr const char* strSite = BuildSettings::siteCaption;
    static constexpr const char* sZone = "Zorbinth";
    static constexpr const char* sServer = "portal.example.com";
    static constexpr const char* sDomain = "example.com";
    static constexpr const char* sXTName = "vq";
    static constexpr const char* strPoweredBy = "POWERED BY BRACKENFOLD";
    static constexpr bool sDebug = false;
    static constexpr bool showAD = true;
    static constexpr int numAdLevels = 2;
    static constexpr int firstAdLevel = 1;
    // The store's search page for the maker's developer account; every language keeps it.
    static constexpr const char* strConnect2URL = BuildSettings::developerPage;
    // The platform word of the share texts; the main menu may set it for a mail share.
    static inline std::string sNamePlatform;
    static inline std::string strEnterNameLat;

    // The content-placement network's credentials: build settings, empty in this build.
    static constexpr const char* playHavenIosToken = "";
    static constexpr const char* playHavenIosSecret = "";
    static constexpr const char* playHavenAndroidToken = "";
    static constexpr const char* playHavenAndroidSecret = "";

    // Per-set settings: Init gives them the English set's values, and every layout-set switch
    // overwrites them with the set's own (LayoutSettings).
    static inline std::string sTBannerPrefix, sBBannerPrefix, sBannerID, sURLSite, sURLGame, downloadableURL,
        strConnect1URL, strConnect3URL, sURLRating, sLang;

    // The service instances, made by Init and kept for the whole run.
    static inline std::shared_ptr<OCGame> iGAME;
    static inline std::shared_ptr<IMultiplayer> iMP;
    static inline std::shared_ptr<PlayHavenService> iPlayHaven;

    // Advert state shared by the menu, the play screen and the results dialog.
    static inline int numResultsShow = 0;
    static inline bool moreGamesClicked = false;

    // The vertical offset of the play screen's right-hand column.
    static constexpr int upOWGame = 15;
    // Sound index constants that nothing reads.
    static constexpr int OSBubbleBangSInd = 0;
    static constexpr int OSBubbleBangEInd = 10;
    static constexpr int OSSmileSInd = 12;
    static constexpr int OSSmileEInd = 14;
    static constexpr int OSOops = 15;

    // Art entries: the art class named "UI_" and the entry's name, bound by Init (null when the
    // symbol is not there).
    static inline rt::Value OBG02, OFont, OILeft, OIRight, OIUp, OIDown, OFreeze;
    static inline rt::Value OptionsBtn, InstructionsBtn, HighScoresBtn;
    static inline rt::Value letter_normal, letter_pressed, twitter_normal, twitter_pressed;
    static inline rt::Value facebook_normal, facebook_pressed, lib_hand;
    // The art class of an entry by its name ("OIRight" gives "UI_OIRight").
    static rt::Value Art(std::string_view entry);

    // Sound entries, registered in this order (indices 0 to 6 of OSound::PlaySoundInd): found, miss,
    // level complete, level failed, score step, never played, play starts.
    static inline OSound::Effect OSBubbleBang01, OSBubbleBang02, OSBubbleBang03, OSBubbleBang04,
        OSBubbleBang05, OSBubbleBang06, OSBubbleBang07;

    // Animator presets: the 15-step cross-fade of the high-score pages and the 4-step one of the
    // counters' digits.
    static inline rt::Value OTimerAnimator, OWGameCounterAnimator;
    // A cross-fade preset of that many steps from the current alpha, page 0 to page 1.
    static rt::Value CrossFade(int steps);

    // Colour lists that no switch replaces.
    static inline rt::Value iGameColor, OWGoalColors, OWSelectGameGameModeColor;
    static inline rt::Value FindColors1, FindColors2, FindColorsO;

    // The active table slots, filled by name by every switch (colour lists among them).
    static inline rt::Value OWIntroParam, OWInGameMenuParam, OWInGameMenuParamBig, OWLanguageParam,
        OWChoosePlayer, OWEnterName, OWMenuReiting, OWMenu, OWCommingSoon, OWDeletePlayerConfirm, OWOptions,
        OWOptionsBig, OWResultsScoreT, OWResultsRaitingS, OWResultsLevelScore, OWResultsBonusScore,
        OWResultsTotalScore, OWResultsTimeBonusScore, OWResultsRaiting, OWResults, OWHighScores,
        OWDeleteScoresConfirm, OWInstructionsText, OWInstrInfo1, OWInstrInfo2, OWInstrInfo3, OWInstructions,
        OWInfoPConnect, OWInfoPUserNotFound, OWInfoP, OWInfoPPlayer, OWGameConnection, OWGameNewLevel,
        OWGameGoalArray, OWGamePause, OWDemo, OWGame, OWLevelEditor, OWMoreGames, OWSSaver, OWLoadProgress,
        OWBanner, OWExitApplicationConfirm, OWCloseApp, OWNativeAlert, OWGameNameColor, OWPlayersColor, OWColors1, OWColors2,
        OWColors3, OWResultsColor, OWRecordColor, OWHighScoreLocal, OWHighScorePersonal, OWInstructionsInfo,
        OWColors, OWGameNewLevelWithOpponent, OWGameNewLevelWithNoOpponent, OWGameNewLevelWithHoutOpponent,
        OWGameGoal, OWGameScoreElement, OWGameScoreElementO, OWGameTimeElement, OWGameLevelElement, OWGameP,
        OWGameCL, OWGameNCL, OWGameLoadLevelElement;
    // The tables that a switch copies one by one, whatever the set holds.
    static inline rt::Value OGNumberCounterElement, OGFind, OGNumberCounterElementO, OGFindO, OGTimer, OGInfo;

    // The slots that a switch fills by name, in the order above.
    using Slot = std::pair<std::string_view, rt::Value*>;
    static const std::vector<Slot>& ActiveSlots();
    static const std::vector<Slot>& CopiedSlots();
    // The slot of that name among the active slots and the tables copied one by one; null for none.
    static rt::Value* FindSlot(std::string_view name);

    // Runs the registry's initialisation once; later calls do nothing.
    static void Init();
    static bool IsInit() { return initialised_; }
    // Makes SConfig::language's texts and layout set active (UILayoutSet.h).
    static void ReInit();

    // Drops the services and empties the slots, so that a test can initialise again.
    static void Reset();

private:
    static void CopySettings(const LayoutSettings& settings);
    static void BindArt();
    static void BuildPresetsAndColours();
    static void RegisterSounds();

    static inline bool initialised_ = false;
};
