/*
 * Keeps each mode's results in an array that Rows shares with the saved value, so editing its
 * items changes the table itself. The other methods lean on descending order: the first row is
 * read as the best score and the last as the lowest. AddScore therefore sorts again after each
 * entry it takes, and code that edits rows by another path must call SortOn before the next query.
 */
#include "engine/game/OScoresTable.h"

#include <algorithm>
#include <string>

#include "rt/Trace.h"

namespace {

// A row's score as the game's int; 0 for a row that carries none.
int scoreOf(const rt::Value& row) {
    const rt::Value& score = row["iScore"];
    return score.isNumber() ? score.toInt() : 0;
}

}  // namespace

OScoresTable::OScoresTable(int modes, int maxElements) : SavedObject(kTraits, {maxElements, rt::Value::array()}) {
    for (int mode = 0; mode < modes; ++mode) field("iTable").asArray().push(rt::Value::array());
}

bool OScoresTable::IsRecord(int mode, int score) const {
    auto rows = Rows(mode);
    return !rows || rows->items.empty() || score >= scoreOf(rows->items.front());
}

int OScoresTable::GetRecord(int mode) const {
    auto rows = Rows(mode);
    return rows && !rows->items.empty() ? scoreOf(rows->items.front()) : 0;
}

bool OScoresTable::AddScore(std::string_view name, int score, int mode, int level, bool repeats) {
    auto rows = Rows(mode);
    if (!rows) return false;
    auto& items = rows->items;
    bool full = static_cast<std::int64_t>(items.size()) >= iMaxElements();
    // In a full mode a tie with the lowest row loses: if that row has 50, 50 is refused and 51
    // goes on. The empty test covers a maximum of 0 or less, where back() would have no row to
    // read.
    if (full && (items.empty() || score <= scoreOf(items.back()))) return false;
    OScoreParams made{std::string(name), score, level};
    int own = repeats ? -1 : FindByName(mode, name);
    if (own >= 0) {
        // An equal score that gets this far replaces the name's row, renewing its level and time.
        if (score < scoreOf(items[static_cast<std::size_t>(own)])) return false;
        items[static_cast<std::size_t>(own)] = made.value();
    } else if (full) {
        items.back() = made.value();
    } else {
        items.push_back(made.value());
    }
    SortOn(mode);
    return true;
}

std::optional<OScoreParams> OScoresTable::GetScore(int mode, int row) const {
    auto rows = Rows(mode);
    if (!rows || row < 0 || static_cast<std::size_t>(row) >= rows->items.size()) return std::nullopt;
    auto found = OScoreParams::From(rows->items[static_cast<std::size_t>(row)]);
    if (!found) rt::trace("[OScoresTable] row " + std::to_string(row) + " of mode " + std::to_string(mode) + " is no score row");
    return found;
}

void OScoresTable::Clear(int mode) {
    if (auto rows = Rows(mode)) rows->items.clear();
}

// Stability matters for ties: a row just appended stays below older rows of the same score.
void OScoresTable::SortOn(int mode) {
    if (auto rows = Rows(mode))
        std::stable_sort(rows->items.begin(), rows->items.end(),
                         [](const rt::Value& a, const rt::Value& b) { return scoreOf(a) > scoreOf(b); });
}

int OScoresTable::FindByName(int mode, std::string_view name) const {
    auto rows = Rows(mode);
    if (!rows) return -1;
    auto found = std::find_if(rows->items.begin(), rows->items.end(), [&](const rt::Value& row) {
        const rt::Value& rowName = row["iName"];
        return rowName.isString() && rowName.asString() == name;
    });
    return found == rows->items.end() ? -1 : static_cast<int>(found - rows->items.begin());
}

std::shared_ptr<rt::ArrayData> OScoresTable::Rows(int mode) const {
    // A negative mode must not reach the cast, so it takes the same null path as a mode without an
    // array.
    auto rows = mode >= 0 ? field("iTable")[static_cast<std::size_t>(mode)].arrayRef() : nullptr;
    if (!rows) rt::trace("[OScoresTable] the table has no mode " + std::to_string(mode));
    return rows;
}
