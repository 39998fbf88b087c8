#pragma once
// UTF-8 to and from Unicode characters. Text fields count characters as Unicode code points.
#include <string>
#include <string_view>

namespace rt::utf8 {

// Invalid bytes become U+FFFD, so text from outside never breaks the layout.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

}  // namespace rt::utf8
