#pragma once
// The French layout set: the English tables (UI_EN::Build) with the French portal addresses, banner
// folders and language code, and wider controls, smaller volume captions and a wider results dialog
// where the French captions are longer; the play screen's title keeps the English colours. Built
// once, at the switch's first lookup, with the French texts that the switch has just merged.
#include <memory>
#include <vector>

class LayoutSet;
struct LayoutDifference;

struct UI_FR {
    UI_FR() = delete;

    static std::shared_ptr<LayoutSet> Build();
    // The cells in which the set differs from the English set.
    static std::vector<LayoutDifference> Differences();
};
