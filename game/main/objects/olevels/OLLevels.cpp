/*
 * Derives picture, pass, time and displayed number from one level counter by division and
 * remainder, after played() has raised negative counters to 0.
 */
#include "main/objects/olevels/OLLevels.h"

#include <algorithm>

#include "main/objects/olevels/LevelItemLists.h"

static_assert(OLLevels::LevelCount == static_cast<int>(levelPictureCount),
              "the time table needs one row per level picture");

// Without this floor, -3 % 10 would stay -3 and index outside the table.
int OLLevels::played(int level) {
    return std::max(level, 0);
}

const OLLevels::LevelListRow& OLLevels::_LevelList(int level) {
    return iLevelList[pictureIndex(level)];
}

int OLLevels::pictureIndex(int level) {
    return played(level) % LevelCount;
}

int OLLevels::pass(int level) {
    return played(level) / LevelCount;
}

int OLLevels::seconds(int level) {
    // The pass is capped first, so the product cannot overflow on the largest counters.
    const int passesOff = std::min(pass(level), _LevelList(level).seconds / iTimeLevelDecrement);
    // Level 23 is on pass 2 and gets 300 - 2 * 60 = 180 seconds; from level 40 on it is 60.
    return std::max(iTimeLevelDecrement, _LevelList(level).seconds - passesOff * iTimeLevelDecrement);
}

std::int64_t OLLevels::shownNumber(int level) {
    // Widened before the addition, so the largest int does not overflow.
    return std::int64_t{played(level)} + 1;
}
