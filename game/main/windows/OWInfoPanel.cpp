/*
 * Shows one message at a time and, while the panel waits for a connection or an opponent, replaces
 * it turn by turn. State picks the message; in the two waiting states StartTurn numbers the turns
 * and OnEnterFrame starts the next when the time is up. The Show methods write their texts into a
 * layout table in UI and hand it to ShowMessage, which builds the message from it. The opponent's
 * name and score are read while the state is being set, so they have to be given before it.
 */
#include "main/windows/OWInfoPanel.h"

#include <charconv>
#include <optional>
#include <vector>

#include "UI.h"
#include "engine/interface/OInterface.h"
#include "engine/multipleer/IMultiplayer.h"
#include "engine/utils/SStrings.h"
#include "main/objects/utils/OUtils.h"
#include "rt/Clock.h"
#include "rt/Fonts.h"
#include "rt/UrlOpener.h"

namespace {

// Cells of the info panel's text rows.
constexpr std::size_t CELL_SIZE = 2, CELL_COLOUR = 3, CELL_TEXT = 4, CELL_Y = 6;
// The widest opponent's name: centred in its row over the ghost panel's frame, whose inner edges lie
// 86 units either side of that centre, it ends inside them, its glow included.
constexpr double OPPONENT_NAME_W = 160;

// A message: texts only, so it merely hands its controls' presses on.
class OInfoObject : public OIObject {
public:
    using OIObject::OIObject;

    void OnPress(rt::Event* event, const rt::Value& sender) override {
        if (auto* owner = dynamic_cast<OIObject*>(parent())) owner->OnPress(event, sender);
    }
};

// Writes into the table held by UI, not into a copy, so a cell keeps its value for later messages
// until it is set again.
void SetCell(const rt::Value& table, std::size_t row, std::size_t cell, rt::Value value) {
    table[row].asArray().set(cell, std::move(value));
}

// Another player's rating line: place (counted from 0), name and rating.
struct RatingLine {
    int place;
    std::string name, rating;
};

// Accepts exactly three fields parted by commas, the first a whole number from 0 up: "4,Ann,1500"
// gives place 4, name Ann and rating 1500. A missing or empty reply, or another number of fields,
// gives nullopt.
std::optional<RatingLine> ParseRatingLine(const std::optional<std::string>& reply) {
    if (!reply || reply->empty()) return std::nullopt;
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = reply->find(',', start);
        parts.push_back(reply->substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 3) return std::nullopt;
    int place = 0;
    const auto [end, error] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), place);
    // Comparing the end refuses a place with anything after its digits, such as "4x", which
    // from_chars alone would read as 4.
    if (error != std::errc() || end != parts[0].data() + parts[0].size() || place < 0) return std::nullopt;
    return RatingLine{place, parts[1], parts[2]};
}

}  // namespace

OWInfoPanel::OWInfoPanel() : OIObject(nullptr) {}

void OWInfoPanel::State(int state) {
    OIObject::State(state);
    switch (state) {
        case stNone:
            ShowMessage(nullptr);
            break;
        case stConnect:
        case stUserNotFound:
            StartTurn(0);
            break;
        case stOpponent:
            SetCell(UI::OWInfoPPlayer, 0, CELL_TEXT,
                    OUtils::StringToTarget(rt::Fonts::DEFAULT_FAMILY, UI::OWInfoPPlayer[0][CELL_SIZE].toNumber(),
                                           iOpponent, std::nullopt, OPPONENT_NAME_W));
            ShowMessage(UI::OWInfoPPlayer);
            break;
        case stCompleteLevel:
            ShowOpponentResult("yellow1", "strCompleteLevel");
            break;
        case stFailedLevel:
            ShowOpponentResult("red", "strFailedLevel");
            break;
        default:
            break;
    }
}

void OWInfoPanel::StartTurn(int mode) {
    iMode = mode;
    iTurnStart = rt::getTimer();
    if (iState == stConnect) {
        ShowConnect();
    } else {
        ShowUserNotFound();
    }
}

void OWInfoPanel::OnEnterFrame(rt::Event& event) {
    OIObject::OnEnterFrame(event);
    if (iState != stConnect && iState != stUserNotFound) return;
    if (rt::getTimer() - iTurnStart >= TURN_MS) StartTurn(iMode + 1);
}

void OWInfoPanel::OnMouseDown(rt::Event& event) {
    OIObject::OnMouseDown(event);
    const std::string pages[] = {UI::strConnect1URL, UI::strConnect2URL, UI::strConnect3URL};
    // The counter is -1 between a rating turn with nothing to show and the next frame, and no page
    // opens then. Otherwise it wraps: turn 4 gives 4 % 3 = 1, the second page.
    if (iMode >= 0) rt::openUrl(pages[iMode % std::size(pages)]);
}

void OWInfoPanel::Free() {
    iInfo.reset();
    OIObject::Free();
}

void OWInfoPanel::ShowMessage(const rt::Value& table) {
    if (iInfo) {
        iInfo->Free();
        removeChild(iInfo.get());
        iInfo.reset();
    }
    if (table.isNullish()) return;
    iInfo = New<OInfoObject>(table, OInterface::iDefSlowAnimators());
    // Hidden first without a fade, so that prVisible below has a change to animate.
    iInfo->SetVisible(false);
    addChild(iInfo);
    iInfo->prVisible(true);
}

void OWInfoPanel::ShowConnect() {
    const rt::Value& hues = UI::OWColors;
    SetCell(UI::OWInfoPConnect, 0, CELL_COLOUR, hues[(iMode + 2) % hues.asArray().size()]);
    ShowMessage(UI::OWInfoPConnect);
}

void OWInfoPanel::ShowUserNotFound() {
    IMultiplayer& rating = *UI::iMP;
    // The reply is taken before it is cleared and the next request goes out, so a turn shows the
    // answer to an earlier request. On a turn that shows the players online it is dropped.
    const std::optional<std::string> lastReply = rating.prOpponentTurn();
    rating.ClearOpponentTurn(true);
    rating.Turn(rt::Value::array({"rdr"}));

    const rt::Value& table = UI::OWInfoPUserNotFound;
    if (iMode % PLAYERS_ONLINE_EVERY == 0) {
        SetCell(table, 0, CELL_TEXT, std::to_string(rating.prUsersCount()));
        SetCell(table, 0, CELL_Y, 100);
        SetCell(table, 1, CELL_TEXT, SStrings::getString("strPlayersOnline1"));
        SetCell(table, 1, CELL_Y, 170);
    } else if (auto line = ParseRatingLine(lastReply)) {
        // Widened before 1 is added, so that even the largest int place cannot overflow; place 4
        // is shown as 5.
        const long long shownPlace = static_cast<long long>(line->place) + 1;
        SetCell(table, 0, CELL_TEXT, std::to_string(shownPlace) + SStrings::getString("strPlace"));
        SetCell(table, 0, CELL_Y, 80);
        SetCell(table, 1, CELL_TEXT, line->name + SStrings::getString("strHasReiting") + line->rating);
        SetCell(table, 1, CELL_Y, 170);
    } else {
        // Nothing to show: the next frame begins again with the players online.
        iMode = -1;
        // Dated back by a whole turn, so OnEnterFrame finds the time up at once and calls
        // StartTurn(-1 + 1), which is turn 0.
        iTurnStart = rt::getTimer() - TURN_MS;
        return;
    }
    ShowMessage(table);
}

void OWInfoPanel::ShowOpponentResult(const char* colour, std::string_view textId) {
    const rt::Value& table = UI::OWInfoP;
    SetCell(table, 0, CELL_SIZE, 20);
    SetCell(table, 0, CELL_COLOUR, colour);
    SetCell(table, 0, CELL_Y, 120);
    SetCell(table, 0, CELL_TEXT, iOpponent + SStrings::getString(textId) + std::to_string(iScore));
    ShowMessage(table);
}
