#pragma once
// The German layout set: the English tables (UI_EN::Build) with the German portal addresses, banner
// folders and language code, the play screen's title in a list of 20 colours, and the sizes that the
// German texts need. Built once, at the switch's first lookup, with the German texts that the switch
// has just merged.
#include <memory>
#include <vector>

class LayoutSet;
struct LayoutDifference;

struct UI_DE {
    UI_DE() = delete;

    static std::shared_ptr<LayoutSet> Build();
    // The cells in which the set differs from the English set, the title colour list aside.
    static std::vector<LayoutDifference> Differences();
};
