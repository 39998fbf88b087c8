#pragma once
// The level count and the time table. Level L (the player's level counter, from 0, never wrapped)
// plays picture L % LevelCount on pass L / LevelCount; each earlier pass takes iTimeLevelDecrement
// seconds off the picture's base time, and no level gets less than iTimeLevelDecrement.
// Every int is a level: a negative counter, which only a damaged save file can hold, plays as
// level 0, so a level start never fails on the counter it is given.
// Standard library only.
#include <array>
#include <cstdint>
#include <string_view>

struct OLLevels {
    struct LevelListRow {
        std::string_view fileName;  // read by nothing; kept as the table's first column
        int seconds;
    };

    static constexpr int iTimeLevelDecrement = 60;

private:
    static constexpr std::array<LevelListRow, 10> iLevelList{{
        {"level1", 300}, {"level2", 300}, {"level3", 300}, {"level4", 300}, {"level5", 300},
        {"level6", 300}, {"level7", 300}, {"level8", 300}, {"level9", 300}, {"level10", 300},
    }};

    static int played(int level);

public:
    static constexpr int LevelCount = static_cast<int>(iLevelList.size());

    // The table row of the picture that level plays.
    static const LevelListRow& _LevelList(int level);

    static int pictureIndex(int level);          // also the picture index sent to the rating server
    static int pass(int level);                  // completed passes through all pictures
    static int seconds(int level);               // the level's time
    static std::int64_t shownNumber(int level);  // the level number the player sees; past int at the top
};
