// The desktop's answers to the system facts.
#include <SDL2/SDL_locale.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "rt/System.h"

namespace rt {
namespace {

// "de_DE.UTF-8@euro" -> "de-DE"; "C" and "POSIX" name no language.
std::string languageTag(std::string_view locale) {
    // Without a '.' or '@' the search gives npos and the whole text is kept.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::string tag(locale);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

// Keeps the first occurrence of a tag, so the order of preference survives; empty tags, which
// languageTag returns for "C", are dropped here too.
void addOnce(std::vector<std::string>& tags, std::string tag) {
    if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(std::move(tag));
}

std::vector<std::string> sdlLanguages() {
    std::vector<std::string> tags;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the array with an entry whose language is null. The list is one allocation,
        // hence the single SDL_free.
        for (const SDL_Locale* locale = locales; locale->language; ++locale) {
            // The country may be null: "de" with "DE" becomes "de-DE", while "de" alone stays
            // "de".
            addOnce(tags, languageTag(std::string(locale->language) + (locale->country ? "_" + std::string(locale->country) : "")));
        }
        SDL_free(locales);
    }
    return tags;
}

std::vector<std::string> environmentLanguages() {
    std::vector<std::string> tags;
    for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        const char* value = std::getenv(variable);
        if (!value) continue;
        // LANGUAGE holds a list: "de:en_GB".
        std::string_view list = value;
        // "de:en_GB" adds "de", then "en-GB". An empty piece, as in "de::en", is dropped by
        // addOnce.
        while (!list.empty()) {
            std::size_t colon = list.find(':');
            addOnce(tags, languageTag(list.substr(0, colon)));
            // After the last piece the list must become empty explicitly: npos + 1 wraps to 0, and
            // the same text would be read again without end.
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return tags;
}

// Asks the system afresh at each call and keeps nothing between calls.
class DesktopSystemSource final : public SystemSource {
public:
    std::string operatingSystem() const override {
        utsname name{};
        if (::uname(&name) != 0) return "Linux";
        return std::string(name.sysname) + " " + name.release;
    }

    std::vector<std::string> preferredLanguages() const override {
        auto tags = sdlLanguages();
        // The environment is a fallback for when SDL names no language; the two lists are not
        // mixed.
        return tags.empty() ? environmentLanguages() : tags;
    }

    std::uint64_t processMemory() const override {
        // The kernel gives these figures in pages, total size first and resident size second. 2500
        // resident pages of 4096 bytes make 10240000 bytes. If the file cannot be opened, the
        // count stays 0 and so does the result.
        std::ifstream statm("/proc/self/statm");
        std::uint64_t totalPages = 0, residentPages = 0;
        statm >> totalPages >> residentPages;
        return residentPages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    }

    double epochMs() const override {
        auto since1970 = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since1970).count());
    }
};

}  // namespace

std::unique_ptr<SystemSource> makeDesktopSystemSource() { return std::make_unique<DesktopSystemSource>(); }

}  // namespace rt
