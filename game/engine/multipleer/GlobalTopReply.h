#pragma once
// The global top in a rating server's tops reply: the root element's first "global-tops" child, whose
// "player" children, in document order, give one row each: an object with the texts iName (the
// attribute "name"), iScore (the element's text) and iMe (the attribute "me", "" when absent; "1" marks
// the player's own row). Names and scores are cut for showing (ServerText.h). A reply that is not XML,
// or whose root has no "global-tops" child, gives null.
#include <string_view>

#include "rt/Value.h"

rt::Value readGlobalTop(std::string_view reply);
