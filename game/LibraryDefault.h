#pragma once
// The default layout set, for the languages whose configuration row names no set of its own, and
// the two colour lists with which the main menu of every set colours its title and its
// players-online caption.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Value.h"

class LayoutSet;
struct LayoutDifference;
struct LayoutSettings;

struct LibraryDefault {
    LibraryDefault() = delete;

    // The title of the set's intro.
    static constexpr const char* strGameName = "Vandrel Numbers!";

    // Made at the first call and never written: the title's 30 colour names and the caption's 24 hues.
    static const rt::Value& OWGameNameColor();
    static const rt::Value& OWPlayersColor();

    // The set's tables built anew from the current texts, then the area's addresses (AreaChange); the
    // switch asks for it at every switch to it.
    static std::shared_ptr<LayoutSet> Build();
    // The cells in which the set differs from the English set: wider controls and smaller texts for
    // longer captions.
    static std::vector<LayoutDifference> Differences();

    // The two-letter region of an application address: the first path segment after "scheme://",
    // when it has exactly two characters; "" for none, for a "file" address or for no "://".
    static std::string AreaOf(std::string_view address);
    // With SConfig::AREA set (or derived from Preloader::sPath when empty), the portal pages, the
    // tell-a-friend link and the store link of that region, and the region as the language code.
    static void AreaChange(LayoutSettings& settings);
};
