/*
 * Converts UTF-8 to UTF-16, replacing invalid bytes with U+FFFD first so the conversion cannot
 * fail on them; characters above U+FFFF take two units.
 */
#include "rt/Utf16.h"

#include <glib.h>

namespace rt {

std::u16string toUtf16(std::string_view utf8) {
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    glong count = 0;
    gunichar2* units = g_utf8_to_utf16(valid, -1, nullptr, &count, nullptr);
    std::u16string result(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(count));
    g_free(units);
    g_free(valid);
    return result;
}

}  // namespace rt
