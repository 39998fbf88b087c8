/*
 * Tests an address from the ad list for scheme, bytes and length, and hands it to rt::openUrl only
 * when all three tests pass.
 */
#include "engine/ad/AdLink.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "rt/Trace.h"
#include "rt/UrlOpener.h"

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, [](unsigned char a, unsigned char b) {
               return std::tolower(a) == b;
           });
}

}  // namespace

bool AdLink::isOpenable(std::string_view url) {
    const bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    const bool clean = std::ranges::none_of(url, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    return web && clean && url.size() <= kMaxLength;
}

bool AdLink::open(std::string_view url, std::string_view traceTag) {
    if (!isOpenable(url)) {
        rt::trace(std::string(traceTag) + " ERROR: the link is no web address and is not opened");
        return false;
    }
    return rt::openUrl(url);
}
