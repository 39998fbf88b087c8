/*
 * Expands compact picture descriptions into ordered item rows and derives the names of their art
 * classes. The descriptions are built once, on first call, and shared by const reference, while
 * rows() makes a new list on each call. Changing an entry's numbers or twins shifts the index of
 * the items behind it.
 */
#include "main/objects/olevels/LevelItemLists.h"

#include <algorithm>

namespace {

bool holds(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

}  // namespace

std::vector<LevelItemRow> LevelItemList::rows() const {
    std::vector<LevelItemRow> result;
    for (int number = 1; number <= lastNumber; ++number) {
        // A skipped number leaves no gap in the indexes: Level8 lacks 6, so n7 follows n5 at index
        // 5. The skip also drops a twin listed for that number.
        if (holds(numbersNotHidden, number)) continue;
        const std::string name = "n" + std::to_string(number);
        result.push_back({number, name});
        // In Level3, n22 has index 21, n22a has 22 and n23 moves to 23.
        if (holds(twins, number)) result.push_back({number, name + "a"});
    }
    return result;
}

std::string LevelItemList::pictureClass() const {
    return "OEmbedsLevels_Picture" + std::string(artName);
}

std::string LevelItemList::masksClass() const {
    return "OEmbedsLevels_Masks" + std::string(artName);
}

const std::array<LevelItemList, levelPictureCount>& levelItemLists() {
    static const std::array<LevelItemList, levelPictureCount> lists{{
        {"Level1", 32, {}, {}},
        {"Level2", 36, {}, {}},
        {"Level3", 36, {}, {22}},
        {"Level4", 36, {}, {18, 33}},
        {"Level5", 36, {}, {}},
        {"Level6", 36, {}, {33}},
        {"Level7", 36, {}, {}},
        {"Level8", 50, {6, 24, 29, 33, 34, 38, 39, 43}, {11, 17, 25, 28, 30, 37, 41, 44}},
        {"Level9", 42, {}, {2, 5}},
        {"Level10", 41, {}, {}},
    }};
    return lists;
}

const LevelItemList& demoItemList() {
    static const LevelItemList demo{"Demo", 5, {}, {}};
    return demo;
}
