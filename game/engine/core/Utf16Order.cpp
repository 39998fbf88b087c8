/*
 * Converts both texts to UTF-16, then compares them unit by unit.
 */
#include "engine/core/Utf16Order.h"

#include "rt/Utf16.h"

bool utf16Less(std::string_view a, std::string_view b) { return rt::toUtf16(a) < rt::toUtf16(b); }
