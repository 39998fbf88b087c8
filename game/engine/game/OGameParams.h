#pragma once
// A player's progress in one game mode. Saved as "OGameParamsClass".
//
// iLevel counts the levels played, won or failed (the 0-based number of the next level); iScore is
// the running score; iExtended is an open object of further values (the last device language seen,
// the support system's level counters), made on first use.
#include "engine/core/SavedObject.h"

class OGameParams : public SavedObject {
public:
    static inline const rt::amf3::ClassTraits kTraits{
        "OGameParamsClass",
        {"iLevel", "iScore", "iLevelScore", "iCGamesStart", "iCGamesEnd", "iSavedGame", "iExtended"},
        false};

    // Everything at 0, the saved game and the extension null.
    OGameParams();
    // The value as progress, or nothing when it is no OGameParams.
    static std::optional<OGameParams> From(const rt::Value& value) { return as<OGameParams>(value); }

    int iLevel() const { return intField("iLevel"); }
    void iLevel(int level) { field("iLevel", level); }
    int iScore() const { return intField("iScore"); }
    void iScore(int score) { field("iScore", score); }
    int iLevelScore() const { return intField("iLevelScore"); }
    void iLevelScore(int score) { field("iLevelScore", score); }
    int iCGamesStart() const { return intField("iCGamesStart"); }
    void iCGamesStart(int count) { field("iCGamesStart", count); }
    int iCGamesEnd() const { return intField("iCGamesEnd"); }
    void iCGamesEnd(int count) { field("iCGamesEnd", count); }
    // The saved game; "" when there is none.
    std::string iSavedGame() const { return textField("iSavedGame"); }
    // A text, or null for none.
    void iSavedGame(rt::Value text) { field("iSavedGame", std::move(text)); }

    // The open object of further values, made empty when there is none yet (or when the field holds
    // something else, which is traced).
    rt::Value Extended();

private:
    friend class SavedObject;
    explicit OGameParams(Stored stored) : SavedObject(std::move(stored)) {}
};
