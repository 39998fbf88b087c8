#pragma once
// A player profile: name, unique code (the name and the creation time, which identify the player to
// the rating server), password, current game mode, a random factor fixed at creation, the progress of
// each mode, the personal score table and the language last used. Saved as "OPlayerClass".
#include <optional>
#include <string>

#include "engine/core/SavedObject.h"
#include "engine/game/OGameParams.h"
#include "engine/game/OScoresTable.h"

class OPlayer : public SavedObject {
public:
    static inline const rt::amf3::ClassTraits kTraits{
        "OPlayerClass",
        {"iName", "iUniqueCode", "iPassword", "iMode", "iRNDFactor", "iGParams", "iScoreTable", "iLang"},
        false};

    // A new player in mode 0 with fresh progress for each mode, an empty personal table of that many
    // modes and rows, and a random factor from 0 to randomRange - 1 (the two ends half as likely).
    OPlayer(std::string name, std::string uniqueCode, std::string password, int modes = 1, int rows = 10,
            int randomRange = 10, std::string lang = "en");
    // The value as a player, or nothing when it is no OPlayer.
    static std::optional<OPlayer> From(const rt::Value& value) { return as<OPlayer>(value); }

    std::string iName() const { return textField("iName"); }
    std::string iUniqueCode() const { return textField("iUniqueCode"); }
    void iUniqueCode(std::string code) { field("iUniqueCode", std::move(code)); }
    std::string iPassword() const { return textField("iPassword"); }
    void iPassword(std::string password) { field("iPassword", std::move(password)); }
    int iMode() const { return intField("iMode"); }
    void iMode(int mode) { field("iMode", mode); }
    int iRNDFactor() const { return intField("iRNDFactor"); }
    // The language code; "" when none is stored.
    std::string iLang() const { return textField("iLang"); }
    void iLang(std::string code) { field("iLang", std::move(code)); }

    // The progress of the mode, or nothing (traced) when the player holds none for it.
    std::optional<OGameParams> GameParams(int mode) const;
    // The personal table, or nothing (traced) when the player holds none.
    std::optional<OScoresTable> ScoreTable() const;

private:
    friend class SavedObject;
    explicit OPlayer(Stored stored) : SavedObject(std::move(stored)) {}
};
