/*
 * Converts between UTF-8 and code points through GLib. Decoding repairs the input first, because
 * the fast converter it then uses does no checking.
 */
#include "text/Utf8.h"

#include <glib.h>

namespace rt::utf8 {

std::u32string decode(std::string_view text) {
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    glong count = 0;
    gunichar* chars = g_utf8_to_ucs4_fast(valid, -1, &count);
    std::u32string result(reinterpret_cast<const char32_t*>(chars), static_cast<std::size_t>(count));
    g_free(chars);
    g_free(valid);
    return result;
}

std::string encode(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char32_t c : text) {
        // Six bytes is the most g_unichar_to_utf8 writes; it adds no terminator, so the returned
        // length decides what is appended.
        gchar bytes[6];
        gint length = g_unichar_to_utf8(static_cast<gunichar>(c), bytes);
        result.append(bytes, static_cast<std::size_t>(length));
    }
    return result;
}

}  // namespace rt::utf8
