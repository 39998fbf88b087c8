#pragma once
// The integrity hash of a score upload, computed alike by the game and the rating server.
//
// A signed 32-bit state starts at the seed; for each UTF-16 code unit of the text in turn, the state is
// multiplied by the multiplier as a double (so a product beyond 2^53 keeps only its 53 most significant
// bits), wrapped to a signed 32-bit integer as the scripting runtime converts numbers, and combined with
// the code unit by exclusive or. The server forms the product the same way, so an exact 64-bit product
// would give a different hash. The text is UTF-8; a byte that is not valid UTF-8 counts as U+FFFD.
#include <cstdint>
#include <string_view>

std::int32_t scoreHash(std::string_view text, std::int32_t seed, std::int32_t multiplier);
