#pragma once
// The numbers hidden in each level picture, told as a short description per picture and expanded
// into the item rows that the play field, the digits panel, game records and the ghost replay share.
// A row's position in its list is the item's index, so every installation must expand the same rows.
// Standard library only: the game and the level-art generator compile this same file.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One item: the number drawn in the picture and the name of its shape in the picture's mask.
struct LevelItemRow {
    int number;
    std::string instanceName;

    bool operator==(const LevelItemRow&) const = default;
};

// A picture's item list by its rule: numbers 1 to lastNumber except those not hidden, each once,
// and a twin row ("n" number "a") directly after the base row of every number hidden twice.
struct LevelItemList {
    std::string_view artName;  // "Level1" .. "Level10", "Demo"
    int lastNumber;
    std::vector<int> numbersNotHidden;
    std::vector<int> twins;

    std::vector<LevelItemRow> rows() const;
    std::string pictureClass() const;  // "OEmbedsLevels_Picture" + artName
    std::string masksClass() const;    // "OEmbedsLevels_Masks" + artName
};

inline constexpr std::size_t levelPictureCount = 10;

// The ten level pictures in play order, then the instructions' demo picture.
const std::array<LevelItemList, levelPictureCount>& levelItemLists();
const LevelItemList& demoItemList();
