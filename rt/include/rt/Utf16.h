#pragma once
// Text as the game's original runtime saw it: UTF-16 code units. Hashes and name orders that other
// installations and the server compute must agree on them.
#include <string>
#include <string_view>

namespace rt {

// Invalid UTF-8 becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);

}  // namespace rt
