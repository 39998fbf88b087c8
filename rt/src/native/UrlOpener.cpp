/*
 * Opens web and mail addresses with the desktop's own handler through SDL. openUrl() checks
 * length, control characters and scheme before it calls the installed UrlOpener, so the same
 * checks apply whichever back end is in place.
 */
#include "rt/UrlOpener.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <algorithm>
#include <cctype>

#include "Installed.h"
#include "rt/Trace.h"

namespace rt {
namespace {

Installed<UrlOpener> installed(makeDesktopUrlOpener);

bool hasAllowedScheme(std::string_view url) {
    std::string lower(url.substr(0, url.find(':') + 1));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "http:" || lower == "https:" || lower == "mailto:";
}

bool hasControlCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// The address as a trace line may show it: cut short, control characters masked.
std::string printable(std::string_view url) {
    std::string shown(url.substr(0, 200));
    std::replace_if(shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, '?');
    return shown;
}

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override {
        // Zero means the address was handed over, not that a page has loaded.
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        trace("[UrlOpener] cannot open " + url + ": " + SDL_GetError());
        return false;
    }
};

}  // namespace

UrlOpener& UrlOpener::instance() { return installed.get(); }

void UrlOpener::install(std::unique_ptr<UrlOpener> opener) { installed.install(std::move(opener)); }

bool openUrl(std::string_view url) {
    // The first reason that applies is reported; testing the length first also bounds the scan for
    // control characters.
    const char* refusal = url.size() > kMaxUrlLength ? "too long"
                          : hasControlCharacter(url) ? "control character"
                          : !hasAllowedScheme(url)   ? "not http, https or mailto"
                                                     : nullptr;
    if (refusal) {
        trace("[UrlOpener] refused (" + std::string(refusal) + "): " + printable(url));
        return false;
    }
    // A string_view need not end in a zero byte, which the c_str() call in open() relies on.
    return UrlOpener::instance().open(std::string(url));
}

std::unique_ptr<UrlOpener> makeDesktopUrlOpener() { return std::make_unique<DesktopUrlOpener>(); }

}  // namespace rt
