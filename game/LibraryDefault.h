#pragma once
// The default layout set, for the languages whose configuration row names no set of its own, and
// the two colour lists with which the main menu of every set colours its title and its
// players-online caption.
#include <memory>

#include "rt/Value.h"

class LayoutSet;

struct LibraryDefault {
    LibraryDefault() = delete;

    // Made at the first call and never written: the title's 30 colour names and the caption's 24 hues.
    static const rt::Value& OWGameNameColor();
    static const rt::Value& OWPlayersColor();

    // The set's tables built anew from the current texts; the switch asks for it at every switch to it.
    static std::shared_ptr<LayoutSet> Build();
};
