#pragma once
// The Russian layout set: the English tables (UI_EN::Build) with the Russian portal addresses, banner
// folders and language code, the play screen's title in a list of 20 colours, and wider controls and
// smaller texts where the Russian captions are longer. Built once, at the switch's first lookup, with
// the Russian texts that the switch has just merged.
#include <memory>
#include <vector>

class LayoutSet;
struct LayoutDifference;

struct UI_RU {
    UI_RU() = delete;

    static std::shared_ptr<LayoutSet> Build();
    // The cells in which the set differs from the English set, the title colour list aside.
    static std::vector<LayoutDifference> Differences();
};
