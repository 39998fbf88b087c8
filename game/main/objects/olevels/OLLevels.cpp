#include "main/objects/olevels/OLLevels.h"

#include <algorithm>
#include <cassert>

#include "main/objects/olevels/LevelItemLists.h"

static_assert(OLLevels::LevelCount == static_cast<int>(levelPictureCount),
              "the time table needs one row per level picture");

const OLLevels::LevelListRow& OLLevels::_LevelList(int level) {
    return iLevelList[pictureIndex(level)];
}

int OLLevels::pictureIndex(int level) {
    assert(level >= 0);
    return level % LevelCount;
}

int OLLevels::pass(int level) {
    assert(level >= 0);
    return level / LevelCount;
}

int OLLevels::seconds(int level) {
    return std::max(iTimeLevelDecrement, _LevelList(level).seconds - pass(level) * iTimeLevelDecrement);
}

int OLLevels::shownNumber(int level) {
    return level + 1;
}
