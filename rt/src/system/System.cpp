/*
 * Answers questions about the program's surroundings from one process-wide state. Facts of the
 * machine are asked of the installed source at each call, while the language override, screen size
 * and launch parameters come back as last set. Installing another source leaves those values
 * alone; reset drops them together with the source.
 */
#include "rt/System.h"

#include <cctype>

#ifndef ZORBINTH_VERSION
#error "ZORBINTH_VERSION comes from the build"
#endif
// The size of a literal counts its terminating zero, so an empty one has size 1.
static_assert(sizeof(ZORBINTH_VERSION) > 1, "the program version must not be empty");

namespace rt {
namespace {

struct State {
    std::unique_ptr<SystemSource> source = makeDesktopSystemSource();
    std::string language;
    ScreenSize screen;
    std::map<std::string, std::string> launchParameters;
};

// Built at first use, so it is ready even for a caller that runs during static initialisation.
State& state() {
    static State current;
    return current;
}

// "DE-at" gives "de". A tag that does not begin with two letters, such as "x-test", falls back to
// "en".
std::string twoLetterCode(const std::string& tag) {
    std::string code;
    for (char c : tag.substr(0, 2)) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code.size() == 2 ? code : "en";
}

}  // namespace

// Takes ownership. The queries use the source without a check, so it must not be null.
void System::install(std::unique_ptr<SystemSource> source) { state().source = std::move(source); }

void System::reset() { state() = State(); }

std::string System::os() { return state().source->operatingSystem(); }

std::vector<std::string> System::preferredLanguages() { return state().source->preferredLanguages(); }

std::string System::language() {
    // An explicit choice wins and is returned exactly as it was set, without going through
    // twoLetterCode.
    if (!state().language.empty()) return state().language;
    auto languages = preferredLanguages();
    return languages.empty() ? "en" : twoLetterCode(languages.front());
}

void System::setLanguage(std::string code) { state().language = std::move(code); }

std::string System::version() { return ZORBINTH_VERSION; }

ScreenSize System::screenSize() { return state().screen; }

void System::setScreenSize(ScreenSize size) { state().screen = size; }

std::uint64_t System::processMemory() { return state().source->processMemory(); }

const std::map<std::string, std::string>& System::launchParameters() { return state().launchParameters; }

void System::setLaunchParameters(std::map<std::string, std::string> parameters) {
    state().launchParameters = std::move(parameters);
}

double System::epochMs() { return state().source->epochMs(); }

}  // namespace rt
