/*
 * Sets up and tears down the state that the whole interface shares through static members of UI.
 * Init() runs once: it registers the skin, copies the English settings, binds the art, builds
 * colours and animator presets, registers the sounds and creates the game, multiplayer and
 * PlayHaven objects. The layout tables are reachable by name through two slot lists, which
 * FindSlot() searches and Reset() clears. Reset() also drops the service objects and reopens the
 * guard, so that a later Init() does its work again.
 */
#include "UI.h"

#include "ArtSymbols.h"
#include "GL.h"
#include "UIColours.h"
#include "UILayoutSet.h"
#include "engine/core/OSupportSystem.h"
#include "engine/game/OCGame.h"
#include "engine/interface/animators/OA_AlphaFade.h"
#include "engine/multipleer/OMultiplayerGlobal.h"
#include "engine/multipleer/RatingServerSettings.h"
#include "main/objects/PlayHavenService.h"
#include "rt/ArtRegistry.h"

std::string UI::sGameSecureCode() { return std::string(RatingServerSettings::gameSecureCode); }

// The registry key is the entry with "UI_" in front: Art("OFont") looks up "UI_OFont". An entry
// that is not found comes back as a null value, not as an error, so callers have to expect null.
// GL::Font() calls this each time instead of reading the OFont member that BindArt() fills.
rt::Value UI::Art(std::string_view entry) {
    auto art = rt::ArtRegistry::instance().find("UI_" + std::string(entry));
    return art ? rt::Value(art) : rt::Value(nullptr);
}

// Describes an animator as data: "F" holds the maker and the other keys its parameters. Only
// iPIter varies between callers, 15 for OTimerAnimator and 4 for OWGameCounterAnimator. Each call
// makes a new object, so the two presets share nothing at this level.
rt::Value UI::CrossFade(int steps) {
    return rt::Value::object({{"F", OA_AlphaFade::Make()},
                              {"iSAlpha", -1},
                              {"iEAlpha", 0},
                              {"iSInd", rt::Value::array({0})},
                              {"iEInd", rt::Value::array({1})},
                              {"iPIter", steps}});
}

// The list holds addresses, not values, so it stays right when a table is replaced. A new layout
// member has to be entered here or in CopiedSlots(); otherwise FindSlot() returns null for its
// name and Reset() leaves its old value in place.
const std::vector<UI::Slot>& UI::ActiveSlots() {
// One token gives both the text and the address, so a slot's name cannot drift from its member:
// UI_SLOT(OWMenu) becomes { "OWMenu", &UI::OWMenu }. Renaming a member therefore also changes the
// name by which FindSlot() finds it.
#define UI_SLOT(name) \
    Slot { #name, &UI::name }
    static const std::vector<Slot> slots{UI_SLOT(OWIntroParam),
                                         UI_SLOT(OWInGameMenuParam),
                                         UI_SLOT(OWInGameMenuParamBig),
                                         UI_SLOT(OWLanguageParam),
                                         UI_SLOT(OWChoosePlayer),
                                         UI_SLOT(OWEnterName),
                                         UI_SLOT(OWMenuReiting),
                                         UI_SLOT(OWMenu),
                                         UI_SLOT(OWCommingSoon),
                                         UI_SLOT(OWDeletePlayerConfirm),
                                         UI_SLOT(OWOptions),
                                         UI_SLOT(OWOptionsBig),
                                         UI_SLOT(OWResultsScoreT),
                                         UI_SLOT(OWResultsRaitingS),
                                         UI_SLOT(OWResultsLevelScore),
                                         UI_SLOT(OWResultsBonusScore),
                                         UI_SLOT(OWResultsTotalScore),
                                         UI_SLOT(OWResultsTimeBonusScore),
                                         UI_SLOT(OWResultsRaiting),
                                         UI_SLOT(OWResults),
                                         UI_SLOT(OWHighScores),
                                         UI_SLOT(OWDeleteScoresConfirm),
                                         UI_SLOT(OWInstructionsText),
                                         UI_SLOT(OWInstrInfo1),
                                         UI_SLOT(OWInstrInfo2),
                                         UI_SLOT(OWInstrInfo3),
                                         UI_SLOT(OWInstructions),
                                         UI_SLOT(OWInfoPConnect),
                                         UI_SLOT(OWInfoPUserNotFound),
                                         UI_SLOT(OWInfoP),
                                         UI_SLOT(OWInfoPPlayer),
                                         UI_SLOT(OWGameConnection),
                                         UI_SLOT(OWGameNewLevel),
                                         UI_SLOT(OWGameGoalArray),
                                         UI_SLOT(OWGamePause),
                                         UI_SLOT(OWDemo),
                                         UI_SLOT(OWGame),
                                         UI_SLOT(OWLevelEditor),
                                         UI_SLOT(OWMoreGames),
                                         UI_SLOT(OWSSaver),
                                         UI_SLOT(OWLoadProgress),
                                         UI_SLOT(OWBanner),
                                         UI_SLOT(OWExitApplicationConfirm),
                                         UI_SLOT(OWCloseApp),
                                         UI_SLOT(OWNativeAlert),
                                         UI_SLOT(OWGameNameColor),
                                         UI_SLOT(OWPlayersColor),
                                         UI_SLOT(OWColors1),
                                         UI_SLOT(OWColors2),
                                         UI_SLOT(OWColors3),
                                         UI_SLOT(OWResultsColor),
                                         UI_SLOT(OWRecordColor),
                                         UI_SLOT(OWHighScoreLocal),
                                         UI_SLOT(OWHighScorePersonal),
                                         UI_SLOT(OWInstructionsInfo),
                                         UI_SLOT(OWColors),
                                         UI_SLOT(OWGameNewLevelWithOpponent),
                                         UI_SLOT(OWGameNewLevelWithNoOpponent),
                                         UI_SLOT(OWGameNewLevelWithHoutOpponent),
                                         UI_SLOT(OWGameGoal),
                                         UI_SLOT(OWGameScoreElement),
                                         UI_SLOT(OWGameScoreElementO),
                                         UI_SLOT(OWGameTimeElement),
                                         UI_SLOT(OWGameLevelElement),
                                         UI_SLOT(OWGameP),
                                         UI_SLOT(OWGameCL),
                                         UI_SLOT(OWGameNCL),
                                         UI_SLOT(OWGameLoadLevelElement)};
    return slots;
}

// A separate list for callers that treat these members differently; within FindSlot() and Reset()
// both lists are handled alike.
const std::vector<UI::Slot>& UI::CopiedSlots() {
    static const std::vector<Slot> slots{UI_SLOT(OGNumberCounterElement),
                                         UI_SLOT(OGFind),
                                         UI_SLOT(OGNumberCounterElementO),
                                         UI_SLOT(OGFindO),
                                         UI_SLOT(OGTimer),
                                         UI_SLOT(OGInfo)};
#undef UI_SLOT
    return slots;
}

// Returns a pointer to the member itself, so writing through it changes the shared table at once.
// The match is exact, including case, and the active list is searched first; an unknown name gives
// nullptr, which the caller has to check.
rt::Value* UI::FindSlot(std::string_view name) {
    for (const auto* slots : {&ActiveSlots(), &CopiedSlots()}) {
        for (const auto& [slotName, slot] : *slots) {
            if (slotName == name) return slot;
        }
    }
    return nullptr;
}

void UI::Init() {
    // Repeated calls do nothing until Reset() clears the flag. It is set before the work starts,
    // so a call made from within one of the steps below returns at once instead of recursing.
    if (initialised_) return;
    initialised_ = true;
    // The skin's presets exist before anything builds a table.
    ArtSymbols::Define();
    GL::iRegistered();
    sNamePlatform = "Android";
    strEnterNameLat = "Только латинские буквы";
    CopySettings(LayoutSettings::English());
    BindArt();
    BuildPresetsAndColours();
    RegisterSounds();
    iGAME = std::make_shared<OCGame>();
    // sGameSecureCode() returns a string of its own, built from RatingServerSettings at each call.
    iMP = std::make_shared<OMultiplayerGlobal>(sServerUrl, sGameId, sGameSecureCode(), 0, true);
    numResultsShow = 0;
    moreGamesClicked = false;
    iPlayHaven = std::make_shared<PlayHavenService>(playHavenIosToken, playHavenIosSecret,
                                                    playHavenAndroidToken, playHavenAndroidSecret);
    // Has to follow the creation of iGAME above, since the pointer is handed over by value at this
    // moment; an earlier call would pass an empty one.
    OSupportSystem::setMainConfiguration(iGAME);
    // The same track that the Preloader constructor passes to OSound::PreloadTrack, so a change of
    // sMusicTrack between the two would make that preloading useless.
    OSound::PlayListAdd(sMusicTrack);
}

// Pairs each art member with its registry entry. The name is typed separately from the member
// here, so both have to be changed together. Art missing from the registry sets its member to
// null, even if it held something before.
void UI::BindArt() {
    for (auto [entry, name] :
         std::initializer_list<std::pair<rt::Value*, const char*>>{{&OBG02, "OBG02"},
                                                                   {&OFont, "OFont"},
                                                                   {&OILeft, "OILeft"},
                                                                   {&OIRight, "OIRight"},
                                                                   {&OIUp, "OIUp"},
                                                                   {&OIDown, "OIDown"},
                                                                   {&OFreeze, "OFreeze"},
                                                                   {&OptionsBtn, "OptionsBtn"},
                                                                   {&InstructionsBtn, "InstructionsBtn"},
                                                                   {&HighScoresBtn, "HighScoresBtn"},
                                                                   {&letter_normal, "letter_normal"},
                                                                   {&letter_pressed, "letter_pressed"},
                                                                   {&twitter_normal, "twitter_normal"},
                                                                   {&twitter_pressed, "twitter_pressed"},
                                                                   {&facebook_normal, "facebook_normal"},
                                                                   {&facebook_pressed, "facebook_pressed"},
                                                                   {&lib_hand, "lib_hand"}})
        *entry = Art(name);
}

// Some of these lists are also slots, such as OWGameNameColor and OWColors1: they can be replaced
// through FindSlot() and are cleared by Reset(). Others, such as OWGoalColors and FindColors1, are
// in neither slot list and change here only when Init() runs again.
void UI::BuildPresetsAndColours() {
    OTimerAnimator = CrossFade(15);
    OWGameCounterAnimator = CrossFade(4);
    OWGameNameColor = UIColours::GameName();
    OWPlayersColor = UIColours::Players();
    OWColors = UIColours::Hues24();
    OWColors1 = UIColours::Colors1();
    OWColors2 = UIColours::Colors2();
    OWColors3 = UIColours::Hues24();
    OWRecordColor = UIColours::Record();
    OWResultsColor = UIColours::Results();
    OWGoalColors = UIColours::Goal();
    OWSelectGameGameModeColor = UIColours::GameMode();
    FindColors1 = UIColours::Find1();
    FindColors2 = UIColours::Find2();
    FindColorsO = UIColours::FindO();
    iGameColor = UIColours::Game();
}

void UI::RegisterSounds() {
    // The array's order gives each member its number, and its length has to match the loop bound
    // of 7 below.
    OSound::Effect* entries[] = {&OSBubbleBang01, &OSBubbleBang02, &OSBubbleBang03, &OSBubbleBang04,
                                 &OSBubbleBang05, &OSBubbleBang06, &OSBubbleBang07};
    std::vector<OSound::Effect> sounds;
    // With i from 0 to 6 the names run from "UI_OSBubbleBang01" to "UI_OSBubbleBang07". The fixed
    // "0" suits one-digit numbers only; a tenth sound would come out as "010".
    for (int i = 0; i < 7; ++i) {
        *entries[i] = std::make_shared<SoundClass>("UI_OSBubbleBang0" + std::to_string(i + 1));
        // Copies the shared pointer, not the sound: the member and the registered list refer to
        // the same object. Moving the vector below leaves the members valid.
        sounds.push_back(*entries[i]);
    }
    OSound::RegisterEmbedSounds(std::move(sounds));
}

// Undoes Init() for the services, slots and counters. Art members, animator presets and bubble
// sounds are not cleared in this function; the next Init() assigns them afresh.
void UI::Reset() {
    // Drops only the reference held here. An object lives on while another shared owner keeps it.
    iGAME.reset();
    iMP.reset();
    iPlayHaven.reset();
    for (const auto* slots : {&ActiveSlots(), &CopiedSlots()}) {
        // Sets the value behind each pointer to null and leaves the slot lists themselves intact,
        // so FindSlot() still finds every name afterwards but the table it points to is null until
        // something fills it.
        for (const auto& slot : *slots) *slot.second = nullptr;
    }
    numResultsShow = 0;
    moreGamesClicked = false;
    LayoutSets::Reset();
    // Cleared last, so Init() stays blocked until the old state is gone.
    initialised_ = false;
}
