#pragma once
// A score table: for each game mode a short list of rows, best first. Saved as "OScoresTableClass"
// with its most rows per mode and one array of rows per mode.
//
// After every change a mode's rows are sorted by score, highest first (equal scores keep their
// order), and a full mode takes only a result above its lowest row. A table read from the save file
// keeps the sizes it was stored with; a mode it lacks reads as empty and takes no result, with a
// trace line.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/SavedObject.h"
#include "engine/game/OScoreParams.h"

class OScoresTable : public SavedObject {
public:
    static inline const rt::amf3::ClassTraits kTraits{"OScoresTableClass", {"iMaxElements", "iTable"}, false};

    // A table of empty modes.
    explicit OScoresTable(int modes = 1, int maxElements = 10);
    // The value as a table, or nothing when it is no OScoresTable.
    static std::optional<OScoresTable> From(const rt::Value& value) { return as<OScoresTable>(value); }

    int iMaxElements() const { return intField("iMaxElements"); }

    // Whether the score would top the mode: the mode is empty or the score is at least its best.
    bool IsRecord(int mode, int score) const;
    // The mode's best score; 0 when it is empty.
    int GetRecord(int mode) const;
    // Enters a result; true when the table changed. Without repeats a name holds one row: a result
    // below that row's is refused, any other replaces it. Otherwise the row is added, in place of
    // the lowest row when the mode is full.
    bool AddScore(std::string_view name, int score, int mode, int level, bool repeats = false);
    // The row, or nothing past the last one.
    std::optional<OScoreParams> GetScore(int mode, int row) const;
    void Clear(int mode);
    void SortOn(int mode);
    // The index of the first row of exactly that name, or -1.
    int FindByName(int mode, std::string_view name) const;

private:
    friend class SavedObject;
    explicit OScoresTable(Stored stored) : SavedObject(std::move(stored)) {}

    // The mode's rows, or null (traced) when the table has no such mode.
    std::shared_ptr<rt::ArrayData> Rows(int mode) const;
};
