/*
 * Creates the English set and fills it in dependency order: first the animator presets and colour
 * lists, then the menu, dialog, score and play tables, whose parts look up what they embed by
 * name. A name asked for before it is put reads as null and raises no error, so the order of the
 * calls matters.
 */
#include "UI_EN.h"

#include "UI.h"
#include "UIColours.h"
#include "UILayoutSet.h"
#include "UI_ENParts.h"

std::shared_ptr<LayoutSet> UI_EN::Build() {
    auto set = std::make_shared<LayoutSet>(LayoutSettings::English());
    // Only refers to the set, so it must not be kept beyond the set's life.
    UI_ENParts::Tables tables{*set};
    // The set's own presets and lists come first: the tables embed them.
    tables.Put("OTimerAnimator", UI::CrossFade(15));
    tables.Put("OWGameCounterAnimator", UI::CrossFade(4));
    tables.Put("OWGameNameColor", UIColours::GameName());
    tables.Put("OWPlayersColor", UIColours::Players());
    tables.Put("OWColors", UIColours::Hues24());
    tables.Put("OWColors1", UIColours::Colors1());
    tables.Put("OWColors2", UIColours::Colors2());
    tables.Put("OWColors3", UIColours::Hues24());
    tables.Put("OWRecordColor", UIColours::Record());
    tables.Put("OWResultsColor", UIColours::Results());
    tables.Put("OWGoalColors", UIColours::Goal());
    tables.Put("OWSelectGameGameModeColor", UIColours::GameMode());
    tables.Put("OWGamePauseColor", UIColours::Pause());
    tables.Put("FindColors1", UIColours::Find1());
    tables.Put("FindColors2", UIColours::Find2());
    tables.Put("FindColorsO", UIColours::FindO());
    tables.Put("iGameColor", UIColours::Game());
    UI_ENParts::BuildMenus(tables);
    UI_ENParts::BuildDialogs(tables);
    UI_ENParts::BuildScores(tables);
    UI_ENParts::BuildPlay(tables);
    return set;
}
