#pragma once
// The English layout set, the reference of every other set: every window's table with the texts
// current when it is built, its colour lists, digit counters and animator presets, and the English
// portal addresses. Build is also the one table builder of the other sets, which change only the
// cells in which they differ (UILayoutSet.h).
#include <memory>

class LayoutSet;

struct UI_EN {
    UI_EN() = delete;

    // A new set of every table, built in dependency order from the text table as it stands.
    static std::shared_ptr<LayoutSet> Build();
};
