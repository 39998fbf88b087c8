#include "LibraryDefault.h"

#include <cctype>
#include <string>

#include "Preloader.h"
#include "UI.h"
#include "UIColours.h"
#include "UILayoutSet.h"
#include "UI_EN.h"
#include "engine/utils/SStrings.h"
#include "main/util/SConfig.h"
#include "rt/PercentEncoding.h"

namespace {

constexpr const char* GAME_NAME = "Vandrel Numbers!";

// The cells in which the set differs from the English set: wider controls and smaller texts for
// longer captions.
std::vector<LayoutDifference> Differences() {
    const int whole = LayoutDifference::WHOLE_TABLE;
    return {
        // The chooser's title size; its four buttons' width and x.
        {"OWChoosePlayer", 1, 2, 40},
        {"OWChoosePlayer", 3, 1, 200},
        {"OWChoosePlayer", 3, 7, 20},
        {"OWChoosePlayer", 4, 1, 200},
        {"OWChoosePlayer", 4, 7, 280},
        {"OWChoosePlayer", 5, 1, 200},
        {"OWChoosePlayer", 5, 7, 40},
        {"OWChoosePlayer", 6, 1, 200},
        {"OWChoosePlayer", 6, 7, 260},
        // The options' frame, title, sliders (width, value box, size) and buttons (width, size, x).
        {"OWOptions", 0, 1, 720},
        {"OWOptions", 1, 1, 600},
        {"OWOptions", 1, 5, 50},
        {"OWOptions", 1, 6, 30},
        {"OWOptions", 2, 1, 710},
        {"OWOptions", 2, 5, 160},
        {"OWOptions", 2, 6, 32},
        {"OWOptions", 3, 1, 710},
        {"OWOptions", 3, 5, 160},
        {"OWOptions", 3, 6, 32},
        {"OWOptions", 4, 1, 600},
        {"OWOptions", 4, 6, 32},
        {"OWOptions", 5, 1, 675},
        {"OWOptions", 5, 6, 32},
        {"OWOptions", 6, 1, 200},
        {"OWOptions", 6, 5, 27},
        {"OWOptions", 7, 1, 200},
        {"OWOptions", 7, 5, 27},
        {"OWOptions", 7, 7, 410},
        {"OWOptions", 8, 7, 182},
        {"OWOptions", 9, 1, 720},
        // The results' two buttons (width, size, x) and the rating caption's size.
        {"OWResults", 6, 1, 370},
        {"OWResults", 6, 5, 25},
        {"OWResults", 6, 7, 30},
        {"OWResults", 7, 1, 370},
        {"OWResults", 7, 5, 25},
        {"OWResults", 7, 7, 415},
        {"OWResultsRaiting", 0, 1, 35},
        // The high-score buttons' width, the connect prompt's size, the level caption's and counter's x.
        {"OWHighScores", 5, 1, 200},
        {"OWHighScores", 6, 1, 200},
        {"OWInfoPConnect", 0, 2, 15},
        {"OWGame", 5, 6, 635},
        {"OWGame", 6, 3, 725},
        // Cells that the windows write over before they show them.
        {"OWHighScoresType", whole, 0, SStrings::getString("strGlobal")},
        {"OWMenu", 4, 2, 20},
        {"OWGameConnection", whole, 7, 50},
        // The intro's own title and site caption.
        {"OWIntroParam", 1, 4, UI::strSite},
        {"OWIntroParam", 3, 4, GAME_NAME},
    };
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsTailCharacter(char c) { return IsWordCharacter(c) || c == '.' || c == '/' || c == '%' || c == '|'; }

}  // namespace

std::string LibraryDefault::AreaOf(std::string_view address) {
    const std::size_t mark = address.find("://");
    if (mark == std::string_view::npos) return "";
    std::size_t schemeStart = mark;
    while (schemeStart > 0 && IsWordCharacter(address[schemeStart - 1])) --schemeStart;
    if (address.substr(schemeStart, mark - schemeStart) == "file") return "";
    std::size_t tailEnd = mark + 3;
    while (tailEnd < address.size() && IsTailCharacter(address[tailEnd])) ++tailEnd;
    const std::string_view tail = address.substr(mark + 3, tailEnd - mark - 3);
    // The first "/" that no other "/" follows opens the segment.
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (tail[i] != '/') continue;
        if (i + 1 < tail.size() && tail[i + 1] == '/') continue;
        const std::size_t end = tail.find('/', i + 1);
        const std::string_view segment =
            tail.substr(i + 1, (end == std::string_view::npos ? tail.size() : end) - i - 1);
        return segment.size() == 2 ? std::string(segment) : "";
    }
    return "";
}

void LibraryDefault::AreaChange(LayoutSettings& settings) {
    if (SConfig::AREA.empty()) SConfig::AREA = AreaOf(Preloader::sPath);
    if (SConfig::AREA.empty()) return;
    // The area may come from a launch parameter: it goes into the addresses percent-encoded.
    const std::string area = rt::percentEncodePathSegment(Lower(SConfig::AREA));
    const std::string query = "/?g=" + std::string(UI::sZone) + "_" + area;
    const std::string gamePage = area + "/free_online/" + UI::sBannerID + query;
    std::string domainRoot = LayoutSettings::PORTAL_ROOT;
    domainRoot.replace(domainRoot.find(UI::sServer), std::string_view(UI::sServer).size(), UI::sDomain);
    settings.strConnect1URL = settings.sURLGame = LayoutSettings::PORTAL_ROOT + gamePage;
    settings.strConnect2URL = settings.sURLSite = LayoutSettings::PORTAL_ROOT + area + query;
    settings.strConnect3URL = LayoutSettings::TellAFriend(domainRoot + gamePage);
    settings.downloadableURL = std::string(LayoutSettings::STORE_REDIRECT) + area + "/zorbinth";
    settings.sLang = Upper(SConfig::AREA);
}

const rt::Value& LibraryDefault::OWGameNameColor() {
    static const rt::Value list = UIColours::GameName();
    return list;
}

const rt::Value& LibraryDefault::OWPlayersColor() {
    static const rt::Value list = UIColours::Players();
    return list;
}

std::shared_ptr<LayoutSet> LibraryDefault::Build() {
    auto set = UI_EN::Build();
    set->Apply(Differences());
    AreaChange(set->settings);
    return set;
}
