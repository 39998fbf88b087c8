/*
 * Keeps the game's state in one tree, iCache, and turns operations on players, scores, volumes and
 * screen settings into reads and writes of that tree. Init has to run before the rest is useful:
 * it loads the tree, picks the current player and the local table, and sets the volumes. iPlayer
 * and iScores are working objects over data that also lives in the tree, so progress is changed
 * through them and not key by key. Changing the tree and writing the file are separate steps: some
 * operations end in SaveCache, others leave their change in memory until a later save.
 */
#include "engine/game/OGame.h"

#include <cmath>

#include "engine/core/OFileSystem.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OSound.h"
#include "engine/core/OSupportSystem.h"
#include "engine/game/OneMore.h"
#include "engine/game/SaveFile.h"
#include "engine/game/WrappedSum.h"
#include "engine/interface/ONativeAlert.h"
#include "engine/utils/SStrings.h"
#include "rt/Amf3.h"
#include "rt/System.h"
#include "rt/Trace.h"

namespace {

constexpr double kNewSoundVolume = 0.6;
constexpr double kNewMusicVolume = 0.3;
constexpr int kRandomRange = 10;
constexpr std::string_view kCustomPrefix = "custom_";

// AMF3 names a typed object by its class alias, so the saved classes are registered from the
// constructor, ahead of the first read in Init. A new saved class needs its traits in this list.
void registerClassAliases() {
    for (const auto* traits : {&OCache::kTraits, &OGameParams::kTraits, &OScoreParams::kTraits, &OScoresTable::kTraits,
                               &OPlayer::kTraits})
        rt::amf3::registerClassAlias(*traits);
}

void traceWrongShape(std::string_view where, const rt::Value& found, std::string_view expected) {
    rt::trace("[OGame] " + std::string(where) + " holds " + found.describe() + ", not " + std::string(expected) +
              "; counted as absent");
}

// The time is floored to whole milliseconds and needs 64 bits: "Ann" at 1700000000000.7 gives
// "Ann1700000000000".
std::string uniqueCode(std::string_view name) {
    return std::string(name) + std::to_string(static_cast<long long>(std::floor(rt::System::epochMs())));
}

// The prefix keeps custom data apart from this class's own keys in the same category: a custom
// "ResX" is stored as "custom_ResX" and leaves the screen width alone.
std::string customKey(std::string_view key) { return std::string(kCustomPrefix) + std::string(key); }

// A missing or non-numeric volume reads as 0, which is silence and not the default of a new save.
// The range is not checked here.
double volumeOf(const rt::Value& stored) { return stored.isNumber() ? stored.toNumber() : 0; }

}  // namespace

OGame::OGame(int modes, int rows) : iModes(modes), iSTableSize(rows), iScores(modes, rows) {
    registerClassAliases();
}

void OGame::Init() {
    LoadCache();
    rt::Value current = Read(catGlobal, strgCurPlayer);
    // The stored name decides between an existing save and a new one. A name whose player cannot
    // be found still counts as an existing save: iPlayer stays empty and the settings are kept.
    if (current.isString() && !current.asString().empty()) {
        iPlayer = FindPlayer(current.asString());
        TakeLocalScores();
        InitAfterLoadCache();
    } else {
        SetUpNewSave();
    }
    // This comes last because SetUpNewSave may just have stored the volumes; a new save therefore
    // hands over 0.6 and 0.3.
    OSound::SoundVolume(prSoundVolume());
    OSound::MusicVolume(prMusicVolume());
}

// A stored table is taken with its own sizes, even when they differ from iModes and iSTableSize.
// Otherwise an empty table of the current sizes goes into the tree, without saving.
void OGame::TakeLocalScores() {
    rt::Value stored = Read(catGlobal, strgLocalScores);
    if (auto table = OScoresTable::From(stored)) {
        iScores = *table;
        return;
    }
    if (!stored.isNull()) traceWrongShape("Global/Local Scores", stored, "a score table");
    iScores = OScoresTable(iModes, iSTableSize);
    Write(catGlobal, strgLocalScores, iScores.value());
}

// Fills the tree only; the file first appears with the next SaveCache.
void OGame::SetUpNewSave() {
    iScores = OScoresTable(iModes, iSTableSize);
    // The hook runs before the table is written, so a subclass may fill iScores or assign a whole
    // new table to it and still have it stored.
    DefaultInitLocalScores();
    Write(catGlobal, strgLocalScores, iScores.value());
    Write(catGlobal, strgSoundVolume, kNewSoundVolume);
    Write(catGlobal, strgMusicVolume, kNewMusicVolume);
    const rt::Rectangle& stage = OGlobal::StageRect();
    Write(catGlobal, strgResX, rt::numberToInt(stage.width));
    Write(catGlobal, strgResY, rt::numberToInt(stage.height));
    Write(catGlobal, strgFullScreen, false);
}

std::string OGame::prPlayerName() const { return iPlayer ? iPlayer->iName() : std::string(); }

void OGame::prPlayerName(std::string_view name) {
    if (name.empty()) {
        rt::trace("[OGame] a player needs a name");
        return;
    }
    iPlayer = FindPlayer(name);
    // Anything else stored under this name also counts as no player, and the new player's value
    // then takes its place in the tree.
    if (!iPlayer) {
        iPlayer = OPlayer(std::string(name), uniqueCode(name), "", iModes, iSTableSize, kRandomRange, "en");
        Write(catPlayers, name, iPlayer->value());
    }
    Write(catGlobal, strgCurPlayer, std::string(name));
    SaveCache();
    OSupportSystem::check();
}

std::string OGame::prPassword() const { return iPlayer ? iPlayer->iPassword() : std::string(); }

// Changes the player in memory without saving; the same goes for the unique code and the mode.
void OGame::prPassword(std::string password) {
    if (iPlayer) iPlayer->iPassword(std::move(password));
}

std::string OGame::prUniqueCode() const { return iPlayer ? iPlayer->iUniqueCode() : std::string(); }

void OGame::prUniqueCode(std::string code) {
    if (iPlayer) iPlayer->iUniqueCode(std::move(code));
}

int OGame::prMode() const { return iPlayer ? iPlayer->iMode() : 0; }

void OGame::prMode(int mode) {
    if (iPlayer) iPlayer->iMode(mode);
}

int OGame::prLevel() const { return ModeValue(&OGameParams::iLevel); }

int OGame::prScore() const { return ModeValue(&OGameParams::iScore); }

int OGame::prLevelScore() const { return ModeValue(&OGameParams::iLevelScore); }

std::string OGame::prSavedGame() const {
    auto entry = ModeEntry();
    return entry ? entry->iSavedGame() : std::string();
}

int OGame::prRNDFactor() const { return iPlayer ? iPlayer->iRNDFactor() : 0; }

std::optional<std::vector<std::string>> OGame::prPlayerNames() const { return iCache.GetCategoryNames(catPlayers); }

// Packing the category and reading the bytes back yields objects that share nothing with the tree,
// so a caller can change the copy freely. A failure in either half ends in the same trace.
std::optional<OCache> OGame::prPlayersData() const {
    auto players = iCache.Category(catPlayers);
    if (!players) return std::nullopt;
    auto packed = players->Pack();
    auto copy = packed ? rt::amf3::read(*packed) : rt::Result<rt::Value>::failure(packed.error());
    if (!copy) {
        rt::trace("[OGame] the players cannot be copied: " + copy.error());
        return std::nullopt;
    }
    return OCache::From(*copy);
}

void OGame::prPlayersData(const OCache& players) { iCache.SetItem(catPlayers, players.value()); }

int OGame::prGamesStartCount() const { return ModeValue(&OGameParams::iCGamesStart); }

int OGame::prGamesEndCount() const { return ModeValue(&OGameParams::iCGamesEnd); }

double OGame::prSoundVolume() const { return volumeOf(Read(catGlobal, strgSoundVolume)); }

void OGame::prSoundVolume(double volume) {
    OSound::SoundVolume(volume);
    Write(catGlobal, strgSoundVolume, volume);
    SaveCache();
}

double OGame::prMusicVolume() const { return volumeOf(Read(catGlobal, strgMusicVolume)); }

void OGame::prMusicVolume(double volume) {
    OSound::MusicVolume(volume);
    Write(catGlobal, strgMusicVolume, volume);
    SaveCache();
}

int OGame::prResX() const { return Read(catGlobal, strgResX).toInt(); }

void OGame::prResX(int width) { Write(catGlobal, strgResX, width); }

int OGame::prResY() const { return Read(catGlobal, strgResY).toInt(); }

void OGame::prResY(int height) { Write(catGlobal, strgResY, height); }

bool OGame::prFullScreen() const { return Read(catGlobal, strgFullScreen).toBoolean(); }

void OGame::prFullScreen(bool fullScreen) { Write(catGlobal, strgFullScreen, fullScreen); }

// Although const, this can add an empty object to the saved progress on first use.
rt::Value OGame::prPlayerData() const {
    auto entry = ModeEntry();
    return entry ? entry->Extended() : rt::Value(nullptr);
}

void OGame::LoadCache() {
    auto loaded = SaveFile::Load(OGlobal::AppName());
    iCache = std::move(loaded.tree);
    iSaving = loaded.writable;
}

bool OGame::SaveCache() {
    // Checked before anything is packed, so an unreadable save that could not be moved aside is
    // never overwritten.
    if (!iSaving) return false;
    auto packed = iCache.Pack();
    if (!packed) {
        rt::trace("[OGame] the save tree cannot be written: " + packed.error());
        return false;
    }
    return OFileSystem::saveFile(OGlobal::AppName(), OFileSystem::DATATYPE_BYTEARRAY, rt::Value::bytes(std::move(*packed)));
}

void OGame::TellWhenNotSaving() {
    if (iSaving || iToldNotSaving || !ONativeAlert::isSupported()) return;
    // Set only once an alert can be shown; a call made while alerts are unsupported leaves the
    // message for a later call.
    iToldNotSaving = true;
    ONativeAlert::showAlertOK(SStrings::getString("strNotSaving"), SStrings::getString("strNotSavingText"));
}

// The current name is taken before the deletion, and the remaining names are listed after it. With
// "Ann" (current), "Bob" and "Cid", deleting "Ann" makes "Bob" current; deleting "Cid" leaves
// "Ann" in place.
std::optional<std::string> OGame::DeletePlayer(std::string_view name) {
    std::string current = prPlayerName();
    iCache.DeleteCategoryItem(catPlayers, name);
    if (name == current) {
        auto names = prPlayerNames();
        iPlayer.reset();
        if (!names) return std::nullopt;
        iPlayer = FindPlayer(names->front());
        Write(catGlobal, strgCurPlayer, names->front());
    }
    return iPlayer ? std::optional(prPlayerName()) : std::nullopt;
}

void OGame::Write(std::string_view category, std::string_view key, rt::Value value) {
    iCache.SetCategoryItem(category, key, std::move(value));
}

rt::Value OGame::Read(std::string_view category, std::string_view key) const { return iCache.GetCategoryItem(category, key); }

// Both tables are tried separately, since they can disagree. If the player's local row holds 50, a
// result of 40 is refused there, but a personal table with a free row takes it and the answer is
// true. The save happens even when neither takes it.
bool OGame::AddScoreInTable(int score) {
    if (!iPlayer) return false;
    std::string name = prPlayerName();
    bool local = iScores.AddScore(name, score, prMode(), prLevel(), false);
    if (local) Write(catGlobal, strgLocalScores, iScores.value());
    auto personal = PersonalTable();
    bool own = personal && personal->AddScore(name, score, prMode(), prLevel(), true);
    if (own) Write(catPlayers, name, iPlayer->value());
    SaveCache();
    return local || own;
}

std::optional<OScoreParams> OGame::GetLocalScores(int mode, int row) const { return iScores.GetScore(mode, row); }

std::optional<OScoreParams> OGame::GetPersonalScores(int mode, int row) const {
    auto table = PersonalTable();
    return table ? table->GetScore(mode, row) : std::nullopt;
}

void OGame::ClearLocalScores(int mode) { iScores.Clear(mode); }

void OGame::ClearPersonalScores(int mode) {
    if (auto table = PersonalTable()) table->Clear(mode);
}

void OGame::Start() {
    ChangeModeEntry([](OGameParams& entry) { entry.iCGamesStart(wrappedSum(entry.iCGamesStart(), 1)); });
}

void OGame::End() {
    ChangeModeEntry([](OGameParams& entry) { entry.iCGamesEnd(wrappedSum(entry.iCGamesEnd(), 1)); });
}

// Counts the start itself, so calling Start for the same game as well would count it twice. Does
// not save.
void OGame::NewGame() {
    ChangeModeEntry([](OGameParams& entry) {
        entry.iLevel(0);
        entry.iScore(0);
        entry.iLevelScore(0);
        entry.iSavedGame(nullptr);
        entry.iCGamesStart(wrappedSum(entry.iCGamesStart(), 1));
    });
}

// Uses the entry directly, since the caller needs to know whether there was one. Does not save.
bool OGame::NextLevel() {
    auto entry = ModeEntry();
    // The level count stops at the top of int rather than wrap back to the first pictures.
    if (entry) entry->iLevel(oneMore(entry->iLevel()));
    return entry.has_value();
}

void OGame::SetLevelScore(int score) {
    ChangeModeEntry([score](OGameParams& entry) { entry.iLevelScore(score); });
    SaveCache();
}

// Adds to the running score, where SetLevelScore replaces its value: 120 and a result of 30 give
// 150, with the level score untouched.
void OGame::AddScore(int score) {
    ChangeModeEntry([score](OGameParams& entry) { entry.iScore(wrappedSum(entry.iScore(), score)); });
    SaveCache();
}

void OGame::SetSaveGame(rt::Value text) {
    ChangeModeEntry([&text](OGameParams& entry) { entry.iSavedGame(std::move(text)); });
    SaveCache();
}

// Without a personal table nothing is a record, while in an empty mode any score is one.
bool OGame::IsPersonalRecord(int mode, int score) const {
    auto table = PersonalTable();
    return table && table->IsRecord(mode, score);
}

int OGame::GetPersonalRecord(int mode) const {
    auto table = PersonalTable();
    return table ? table->GetRecord(mode) : 0;
}

void OGame::SetCustomData(std::string_view key, rt::Value value) {
    Write(catGlobal, customKey(key), std::move(value));
    SaveCache();
}

rt::Value OGame::GetCustomData(std::string_view key) const { return Read(catGlobal, customKey(key)); }

// The mode is read from the player at each call, so after prMode the next operation already works
// on the other mode's progress. Changes made through the returned entry reach the player.
std::optional<OGameParams> OGame::ModeEntry() const { return iPlayer ? iPlayer->GameParams(iPlayer->iMode()) : std::nullopt; }

std::optional<OScoresTable> OGame::PersonalTable() const { return iPlayer ? iPlayer->ScoreTable() : std::nullopt; }

// The name inside the player must match its key, so a profile filed under another name is traced
// and treated as missing.
std::optional<OPlayer> OGame::FindPlayer(std::string_view name) const {
    rt::Value stored = Read(catPlayers, name);
    auto player = OPlayer::From(stored);
    if (player && player->iName() == name) return player;
    if (!stored.isNull()) traceWrongShape("Players/" + std::string(name), stored, "the player of that name");
    return std::nullopt;
}

// Takes the getter as a member pointer, which lets the plain int properties share one rule for
// missing progress. A result of 0 can thus mean either a stored 0 or no progress.
int OGame::ModeValue(int (OGameParams::*read)() const) const {
    auto entry = ModeEntry();
    return entry ? ((*entry).*read)() : 0;
}
