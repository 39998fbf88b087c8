#pragma once
// Reads a game record event by event, as its replay needs them. Records come from outside, so reading
// is strict: a character outside the alphabet, an item index outside the level's list, an index found
// a second time or a truncated last event ends the readable part there; the events before it are read
// as usual, and a trace line names the place. Event codes other than the three known ones are read as
// four-character events and left to the caller; events behind a completion or failure are read too.
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>

#include "main/objects/multyplayer/AIConvertChar.h"
#include "main/objects/multyplayer/GameRecordEvent.h"

class GameRecordReader {
public:
    // itemCount: the number of rows of the level's item list.
    GameRecordReader(std::string record, int itemCount);

    // The next event; none once the record, or its readable part, is used up.
    std::optional<GameRecordEvent> next();

private:
    std::optional<GameRecordEvent> parse();
    bool isNewItem(int index) const;

    std::string record_;
    std::size_t position_ = 0;
    int itemCount_;
    std::bitset<AIConvertChar::Base> found_;
};
