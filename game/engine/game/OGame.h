#pragma once
// The game state: the save tree and the one save file, the players and which of them is current, each
// player's progress per game mode, the two volumes, the screen settings, custom data of other
// components and the device's local score table.
//
// The tree's root is an OCache with the categories "Global" (device settings, custom data under
// "custom_" + key, the current player's name, the local table), "Players" (one OPlayer per name) and
// "Tmp" (a finished level's results for its dialog). Members the program does not know stay in the
// tree as they were read. The file is read once, at construction, and written whole by SaveCache:
// at once by the operations that say so, otherwise with the next save of any kind.
//
// The operations on the current player's data (its name aside) act on the player's progress in its
// mode; without a current player, or when the player holds no progress for its mode, they read 0 or
// "" and change nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OCache.h"
#include "engine/game/OPlayer.h"
#include "engine/game/OScoreParams.h"
#include "engine/game/OScoresTable.h"

class OGame {
public:
    static constexpr std::string_view catGlobal = "Global";
    static constexpr std::string_view catPlayers = "Players";
    static constexpr std::string_view catTmp = "Tmp";

    virtual ~OGame() = default;
    OGame(const OGame&) = delete;
    OGame& operator=(const OGame&) = delete;

    // The current player's name; "" when there is none.
    std::string prPlayerName() const;
    // Makes the player of that name current, creating it when there is none (its unique code is the
    // name and the time in milliseconds), saves, then lets the support system check its counters.
    // An empty name, which could not be saved as a key, changes nothing.
    void prPlayerName(std::string_view name);
    std::string prPassword() const;
    void prPassword(std::string password);
    std::string prUniqueCode() const;
    void prUniqueCode(std::string code);
    int prMode() const;
    void prMode(int mode);
    int prLevel() const;
    int prScore() const;
    int prLevelScore() const;
    // The saved game; "" when there is none.
    std::string prSavedGame() const;
    int prRNDFactor() const;
    // All player names, sorted by UTF-16 code units; nothing when there is none.
    std::optional<std::vector<std::string>> prPlayerNames() const;
    // A deep copy of the "Players" category; nothing when it does not exist.
    std::optional<OCache> prPlayersData() const;
    // Puts the category in place of "Players"; the current player stays the object it was.
    void prPlayersData(const OCache& players);
    int prGamesStartCount() const;
    int prGamesEndCount() const;
    // The volumes, 0 to 1: setting one hands it to the sound player (music volume 0 stops the music,
    // a volume above 0 starts it when none plays), then stores and saves it.
    double prSoundVolume() const;
    void prSoundVolume(double volume);
    double prMusicVolume() const;
    void prMusicVolume(double volume);
    int prResX() const;
    void prResX(int width);
    int prResY() const;
    void prResY(int height);
    bool prFullScreen() const;
    void prFullScreen(bool fullScreen);
    // The open object of further values of the current player's mode, made on first use; null when
    // there is no such progress.
    rt::Value prPlayerData() const;

    // Reads the save file, named by the global state's application name, into the tree. A file that
    // cannot be read gives an empty tree and is moved aside as "<name>.bad", so no save destroys what
    // it held; when it cannot be moved, it stays as it is and this run saves nothing.
    void LoadCache();
    // Writes the whole tree; false (traced) when it could not be written, or when saving is off.
    bool SaveCache();
    // Whether saves reach the save file; false when an unreadable save had to stay where it is.
    bool prSaving() const { return iSaving; }
    // Tells the player once, in an alert, that progress will not be kept while saving is off.
    void TellWhenNotSaving();
    // Removes the player; when it was the current one, the first remaining name becomes current.
    // Answers the current player's name afterwards, or nothing. Does not save.
    std::optional<std::string> DeletePlayer(std::string_view name);
    void Write(std::string_view category, std::string_view key, rt::Value value);
    // The value, or null.
    rt::Value Read(std::string_view category, std::string_view key) const;
    // Enters a level result into the local table (one row per name) and the player's personal table
    // (repeats allowed), stores the tables that took it and saves; true when either took it.
    bool AddScoreInTable(int score);
    std::optional<OScoreParams> GetLocalScores(int mode, int row) const;
    std::optional<OScoreParams> GetPersonalScores(int mode, int row) const;
    void ClearLocalScores(int mode);
    void ClearPersonalScores(int mode);
    void Start();
    void End();
    // Level, score and level score back to 0, no saved game, one more game started.
    void NewGame();
    // One more level played, the count held at the top of int; true when there was progress to
    // count it in.
    bool NextLevel();
    void SetLevelScore(int score);
    void AddScore(int score);
    // A text, or null for none.
    void SetSaveGame(rt::Value text);
    bool IsPersonalRecord(int mode, int score) const;
    int GetPersonalRecord(int mode) const;
    // Custom data of other components, stored as "Global"/"custom_" + key; setting saves.
    void SetCustomData(std::string_view key, rt::Value value);
    rt::Value GetCustomData(std::string_view key) const;

protected:
    static constexpr std::string_view strgCurPlayer = "Current Player";
    static constexpr std::string_view strgLocalScores = "Local Scores";
    static constexpr std::string_view strgSoundVolume = "Sound Volume";
    static constexpr std::string_view strgMusicVolume = "Music Volume";
    static constexpr std::string_view strgResX = "ResX";
    static constexpr std::string_view strgResY = "ResY";
    static constexpr std::string_view strgFullScreen = "Full Screen";

    // Keeps the sizes only; the most-derived constructor then calls Init, which the base constructor
    // cannot do because the subclass's hooks would not run from it.
    OGame(int modes, int rows);
    // Reads the save file, takes the current player and the local table or sets up a new save (its
    // screen size is the global state's stage at this moment), and hands the stored volumes to the
    // sound player.
    void Init();
    // Called once when a new save is set up, after the empty local table is made; may fill it.
    virtual void DefaultInitLocalScores() {}
    // Called after a save with a current player was read.
    virtual void InitAfterLoadCache() {}

    // The current player's progress in its mode.
    std::optional<OGameParams> ModeEntry() const;

    int iModes;
    int iSTableSize;
    std::optional<OPlayer> iPlayer;
    OScoresTable iScores;
    OCache iCache;

private:
    bool iSaving = true;
    bool iToldNotSaving = false;

    // The player stored under the name, which must be its own; nothing (traced when something else is
    // there) otherwise.
    std::optional<OPlayer> FindPlayer(std::string_view name) const;
    std::optional<OScoresTable> PersonalTable() const;
    void SetUpNewSave();
    void TakeLocalScores();
    int ModeValue(int (OGameParams::*read)() const) const;
    // Changes the current player's progress, when there is any.
    template <class Change>
    void ChangeModeEntry(Change change) {
        if (auto entry = ModeEntry()) change(*entry);
    }
};
