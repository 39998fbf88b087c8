#include "UI_EN.h"

#include "UIColours.h"
#include "UILayoutSet.h"

std::shared_ptr<LayoutSet> UI_EN::Build() {
    auto set = std::make_shared<LayoutSet>(LayoutSettings::English());
    set->SetTable("OWGameNameColor", UIColours::GameName());
    set->SetTable("OWPlayersColor", UIColours::Players());
    set->SetTable("OWColors", UIColours::Hues24());
    set->SetTable("OWColors1", UIColours::Colors1());
    set->SetTable("OWColors2", UIColours::Colors2());
    set->SetTable("OWColors3", UIColours::Hues24());
    set->SetTable("OWRecordColor", UIColours::Record());
    set->SetTable("OWResultsColor", UIColours::Results());
    return set;
}
