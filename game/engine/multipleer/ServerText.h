#pragma once
// A text from the rating server that a screen shows (a player name, a score): cut to at most
// kShownServerTextLength code points, so that a broken or hostile reply cannot flood a layout. Names
// the game makes have at most 11 characters. Such texts are always shown as plain text, never markup.
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kShownServerTextLength = 20;

std::string shownServerText(std::string_view text);
