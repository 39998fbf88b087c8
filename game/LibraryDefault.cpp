/*
 * Builds the default layout set as a patched English one and works out the region's addresses for
 * it. Build() takes the tables from UI_EN, lays the list from Differences() over them and lets
 * AreaChange() rewrite the links in the set's settings. AreaChange() asks AreaOf() for a region
 * only while SConfig::AREA is empty and stores the answer there, so that shared field also decides
 * the links of later builds.
 */
#include "LibraryDefault.h"

#include <cctype>
#include <string>

#include "Preloader.h"
#include "UI.h"
#include "UIColours.h"
#include "UILayoutCells.h"
#include "UILayoutSet.h"
#include "UI_EN.h"
#include "engine/utils/SStrings.h"
#include "main/util/SConfig.h"
#include "rt/PercentEncoding.h"

namespace {

// Works byte by byte, so multi-byte letters are not converted as characters. The cast to unsigned
// char is needed because std::tolower is undefined for the negative values a plain char can hold.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// Host and path characters for AreaOf(). Anything else ends the tail, so the ':' before a port, a
// '?' or a '-' stops the scan there.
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
        // In a run of slashes the last one opens the segment: in "a.com//de" index 5 is skipped
        // and index 6 yields "de".
        if (i + 1 < tail.size() && tail[i + 1] == '/') continue;
        // Without a closing "/" the segment runs to the end of the tail, so "a.com/de" still gives
        // "de".
        const std::size_t end = tail.find('/', i + 1);
        const std::string_view segment =
            tail.substr(i + 1, (end == std::string_view::npos ? tail.size() : end) - i - 1);
        return segment.size() == 2 ? std::string(segment) : "";
    }
    return "";
}

void LibraryDefault::AreaChange(LayoutSettings& settings) {
    if (SConfig::AREA.empty()) SConfig::AREA = AreaOf(Preloader::sPath);
    // With no region known, the settings keep what they held before the call.
    if (SConfig::AREA.empty()) return;
    // The area may come from a launch parameter: it goes into the addresses percent-encoded.
    const std::string area = rt::percentEncodePathSegment(Lower(SConfig::AREA));
    // For the area "de" this is "/?g=", the zone and then "_de".
    const std::string query = "/?g=" + std::string(UI::sZone) + "_" + area;
    const std::string gamePage = area + "/free_online/" + UI::sBannerID + query;
    std::string domainRoot = LayoutSettings::PORTAL_ROOT;
    // PORTAL_ROOT has to contain UI::sServer: std::string::replace throws std::out_of_range when
    // find returns npos. The first occurrence is exchanged, in this copy only, which serves the
    // tell-a-friend link.
    domainRoot.replace(domainRoot.find(UI::sServer), std::string_view(UI::sServer).size(), UI::sDomain);
    settings.strConnect1URL = settings.sURLGame = LayoutSettings::PORTAL_ROOT + gamePage;
    settings.strConnect2URL = settings.sURLSite = LayoutSettings::PORTAL_ROOT + area + query;
    settings.strConnect3URL = LayoutSettings::TellAFriend(domainRoot + gamePage);
    settings.downloadableURL = std::string(LayoutSettings::STORE_REDIRECT) + area + "/zorbinth";
    // Taken from SConfig::AREA itself, not from the encoded lower-case copy: "de" becomes "DE".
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

// Each entry gives a table, a row counted from 0, a cell and its new value; in "OWOptions" the
// frame is row 0 and iPoweredBy row 9. The numbers refer to the English tables, so a row inserted
// or moved there means renumbering here. The list is made anew at each call because strGlobal is
// read from SStrings at that moment.
std::vector<LayoutDifference> LibraryDefault::Differences() {
    using namespace LayoutCells;
    namespace Button = TextButton;
    const int whole = LayoutDifference::WHOLE_TABLE;
    return {
        // The player chooser: its title, iNew, iDelete, iAccept, iCancel.
        {"OWChoosePlayer", 1, Header::H, 40},
        {"OWChoosePlayer", 3, Button::W, 200}, {"OWChoosePlayer", 3, Button::X, 20},
        {"OWChoosePlayer", 4, Button::W, 200}, {"OWChoosePlayer", 4, Button::X, 280},
        {"OWChoosePlayer", 5, Button::W, 200}, {"OWChoosePlayer", 5, Button::X, 40},
        {"OWChoosePlayer", 5, Button::SIZE, 27}, {"OWEnterName", 5, Button::SIZE, 27},
        {"OWChoosePlayer", 6, Button::W, 200},
        // The options dialog: frame, title, iSound, iMusic, iResolution, iFullScreen, iAccept, iCancel,
        // iLanguageChange, iPoweredBy.
        {"OWOptions", 0, BigFrame::W, 720},
        {"OWOptions", 1, Header::W, 600}, {"OWOptions", 1, Header::X, 50}, {"OWOptions", 1, Header::Y, 30},
        {"OWOptions", 2, HSlider::W, 710}, {"OWOptions", 2, HSlider::SLOT, 160},
        {"OWOptions", 2, HSlider::SIZE, 32},
        {"OWOptions", 3, HSlider::W, 710}, {"OWOptions", 3, HSlider::SLOT, 160},
        {"OWOptions", 3, HSlider::SIZE, 32},
        {"OWOptions", 4, HSlider::W, 600}, {"OWOptions", 4, HSlider::SIZE, 32},
        {"OWOptions", 5, HSlider::W, 675}, {"OWOptions", 5, HSlider::SIZE, 32},
        {"OWOptions", 6, Button::W, 200}, {"OWOptions", 6, Button::SIZE, 27},
        {"OWOptions", 7, Button::W, 200}, {"OWOptions", 7, Button::SIZE, 27},
        {"OWOptions", 7, Button::X, 410},
        {"OWOptions", 8, Button::X, 182},
        {"OWOptions", 9, Header::W, 720},
        // The results dialog's iButtons and iSubmit, and its rating caption.
        {"OWResults", 6, Button::W, 370}, {"OWResults", 6, Button::SIZE, 25}, {"OWResults", 6, Button::X, 30},
        {"OWResults", 7, Button::W, 370}, {"OWResults", 7, Button::SIZE, 25},
        {"OWResults", 7, Button::X, 415},
        {"OWResultsRaiting", 0, ColorText::SIZE, 35},
        // The high-score window's iClear and iClose.
        {"OWHighScores", 5, Button::W, 200}, {"OWHighScores", 6, Button::W, 200},
        {"OWInfoPConnect", 0, Header::H, 15},
        // The play screen's iLevel and iLevelCounter.
        {"OWGame", 5, ColorHeader::X, 635}, {"OWGame", 6, Placed::X, 725},
        // Cells that the windows write over before they show them: the high-score slider's first
        // value, the players-online counter's place and the connection caption's.
        {"OWHighScoresType", whole, 0, SStrings::getString("strGlobal")},
        {"OWMenu", 4, Placed::X, 20},
        {"OWGameConnection", whole, ColorHeader::Y, 50},
        // The intro's own title; its own site caption is the registry's.
        {"OWIntroParam", 3, ColorHeader::TEXT, strGameName},
    };
}

std::shared_ptr<LayoutSet> LibraryDefault::Build() {
    auto set = UI_EN::Build();
    set->Apply(Differences());
    AreaChange(set->settings);
    return set;
}
