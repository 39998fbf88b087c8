#pragma once
// The English table builder's parts, one per screen group, and what they share. Each part adds its
// tables to the set in building order: a table is added after the lists and tables it embeds.
#include <string>
#include <string_view>

#include "UILayoutSet.h"
#include "rt/Value.h"

namespace UI_ENParts {

// The frames' ring and fill, and the colour of titles and of secondary lines.
inline constexpr const char* FRAME_RING = "aqua1";
inline constexpr const char* FRAME_FILL = "225,0.55,0.32";
inline constexpr const char* TITLE = "yellow";
inline constexpr const char* LINE = "aqua";

struct Tables {
    LayoutSet& set;

    const rt::Value& Put(std::string name, rt::Value table) {
        set.SetTable(name, std::move(table));
        return set.Table(name);
    }
    const rt::Value& operator[](std::string_view name) const { return set.Table(name); }
};

void BuildMenus(Tables& tables);
void BuildDialogs(Tables& tables);
void BuildPlay(Tables& tables);
void BuildScores(Tables& tables);

}  // namespace UI_ENParts
