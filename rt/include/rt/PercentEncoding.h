#pragma once
// Percent-encoding of one URI path segment (RFC 3986): the unreserved characters A-Z, a-z, 0-9, "-",
// ".", "_" and "~" stay; every other byte of the UTF-8 text becomes "%" and two upper-case hex digits.
#include <string>
#include <string_view>

namespace rt {

std::string percentEncodePathSegment(std::string_view text);

}  // namespace rt
