#pragma once
// What the layout sets change of the English tables: the cells by the maker of their row (the
// positions at which the row writers of UILayoutRows.h put a maker's cells, cell 0 being the maker),
// the tables that change together, and the shorter title colour list of some sets.
#include <vector>

#include "UILayoutSet.h"

namespace LayoutCells {

namespace Header {
inline constexpr int W = 1, H = 2, TEXT = 4, X = 5, Y = 6;
}
namespace TextAlign {
inline constexpr int W = 1, H = 2, SIZE = 3, X = 8, Y = 9;
}
namespace ColorText {
inline constexpr int SIZE = 1, X = 5, Y = 6;
}
namespace ColorHeader {
inline constexpr int W = 1, H = 2, COLOURS = 3, TEXT = 4, X = 6, Y = 7;
}
namespace BigFrame {
inline constexpr int W = 1, H = 2;
}
namespace TextButton {
inline constexpr int W = 1, H = 2, SIZE = 5, X = 7, Y = 8;
}
namespace InputText {
inline constexpr int W = 1, X = 7;
}
namespace HSlider {
inline constexpr int W = 1, SLOT = 5, SIZE = 6, X = 10, Y = 11;
}
namespace Group {
inline constexpr int X = 3, Y = 4;
}
namespace Placed {
inline constexpr int X = 2, Y = 3;
}

// The results dialog's four score lines, each a caption row 0 and a value row 1, in the dialog's
// row order (rows 1 to 4 of OWResults).
inline constexpr const char* SCORE_LINES[] = {"OWResultsLevelScore", "OWResultsTimeBonusScore",
                                              "OWResultsBonusScore", "OWResultsTotalScore"};

// Both rows of every score line differ in that cell.
inline void SetScoreLines(std::vector<LayoutDifference>& cells, int cell, const rt::Value& value) {
    for (const char* line : SCORE_LINES) {
        for (int row : {0, 1}) cells.push_back({line, row, cell, value});
    }
}

// The play screen's title list of the sets whose list stops after 20 entries: the seven colours from
// "aqua1" to "white" and again, which is the English list without its ten own first entries. The set's
// play-screen title names that very list, so it is shortened where it stands.
inline void ShortenTitleColours(LayoutSet& set) {
    auto& colours = set.Table("OWGameNameColor").asArray().items;
    colours.erase(colours.begin(), colours.begin() + 10);
}

}  // namespace LayoutCells
