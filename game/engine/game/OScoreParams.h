#pragma once
// One row of a score table: a player's name, the result, the level number given when the row was
// made and the time it was made (milliseconds since 1970, UTC). Saved as "OScoreParamsClass".
#include "engine/core/SavedObject.h"

class OScoreParams : public SavedObject {
public:
    static inline const rt::amf3::ClassTraits kTraits{"OScoreParamsClass", {"iName", "iScore", "iLevel", "iTime"}, false};

    // A new row, made now.
    explicit OScoreParams(std::string name, int score = 0, int level = 0);
    // The value as a row, or nothing when it is no OScoreParams.
    static std::optional<OScoreParams> From(const rt::Value& value) { return as<OScoreParams>(value); }

    std::string iName() const { return textField("iName"); }
    int iScore() const { return intField("iScore"); }
    int iLevel() const { return intField("iLevel"); }
    double iTime() const { return field("iTime").toNumber(); }

private:
    friend class SavedObject;
    explicit OScoreParams(Stored stored) : SavedObject(std::move(stored)) {}
};
