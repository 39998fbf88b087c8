#pragma once
// The default order of texts in the game's data: by UTF-16 code units, case-sensitive. The texts are
// UTF-8; this order differs from their byte order only where characters from U+10000 (two UTF-16
// units from 0xD800) meet characters from U+E000 to U+FFFF, which come after them.
#include <string_view>

bool utf16Less(std::string_view a, std::string_view b);
