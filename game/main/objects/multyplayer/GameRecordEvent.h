#pragma once
// One event of a game record, the text of a player's play on one level. An event is a three-character
// delay (ms since the previous event, or since the play field was made for the first), a one-character
// event code and, for a find, a one-character item index: 5 characters for a find, 4 otherwise. A
// record is its events one after another, with no header, separator or terminator.
#include <cstdint>
#include <string>

struct GameRecordEvent {
    static constexpr int comSelectNumber = 0;   // an item was found; its index follows
    static constexpr int comLevelComplete = 1;  // the level was completed
    static constexpr int comLevelFailed = 2;    // the level was lost

    std::int64_t delay = 0;
    int code = comSelectNumber;
    // The item's position in the level's item list; only for comSelectNumber.
    int index = 0;

    bool isFind() const { return code == comSelectNumber; }
    // The event in record form; a delay beyond the three-character field is written as its largest value.
    std::string encoded() const;

    bool operator==(const GameRecordEvent&) const = default;
};
