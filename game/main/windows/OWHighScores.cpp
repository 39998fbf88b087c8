/*
 * Writes score texts into the shared UI layout tables first and then lets the dialog base build
 * its elements from them, so a score that changes later does not reach an open dialog. Init picks
 * the source of page 0 and remembers the choice in iGlobalTop, which later decides whether that
 * page may be blanked. Presses switch the page, close the dialog or open another window above it;
 * in the last case the dialog deactivates itself, and its reactivation is the moment when emptied
 * tables are noticed.
 */
#include "main/windows/OWHighScores.h"

#include <optional>
#include <string>

#include "UI.h"
#include "engine/display/IDisplayObject.h"
#include "engine/game/OCGame.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/interface/elements/OTab.h"
#include "engine/multipleer/IMultiplayer.h"
#include "engine/utils/SStrings.h"
#include "main/windows/WindowFlow.h"

using WindowFlow::IsSender;

namespace {

// Row and cell numbers are positions in the UI layout tables and must change together with them.
constexpr int MODE = 0;
constexpr std::size_t FRAME_ROW = 0, TYPE_ROW = 2, CLOSE_ROW = 6, TYPE_VALUES_CELL = 9, LINE_TEXT_CELL = 5;
constexpr std::size_t WIDTH_CELL = 1;
constexpr int PLAYER_LINE = OWHighScores::LINES - 1;

void WriteLine(const rt::Value& page, int line, const std::string& name, const std::string& score) {
    page[2 * line].asArray().set(LINE_TEXT_CELL, name);
    page[2 * line + 1].asArray().set(LINE_TEXT_CELL, score);
}

// Line i shows row i of a score table, or nothing past its end.
template <class RowOf>
void WriteTable(const rt::Value& page, RowOf rowOf) {
    // Lines without a score are written too, as the layout tables outlive the dialog and would
    // otherwise show texts from an earlier opening.
    for (int line = 0; line < OWHighScores::LINES; ++line) {
        const std::optional<OScoreParams> row = rowOf(line);
        WriteLine(page, line, row ? row->iName() : "", row ? std::to_string(row->iScore()) : "");
    }
}

}  // namespace

OWHighScores::OWHighScores() : ODialog(UI::OWHighScores) {}

bool OWHighScores::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWHighScores> fields{{"iFrame", &OWHighScores::iFrame},
                                                 {"iType", &OWHighScores::iType},
                                                 {"iTable", &OWHighScores::iTable},
                                                 {"iClear", &OWHighScores::iClear},
                                                 {"iClose", &OWHighScores::iClose}};
    return fields.Bind(*this, name, index, element) || ODialog::BindField(name, index, element);
}

void OWHighScores::Init() {
    const rt::Value top = UI::iMP->GetGlobalTop();
    iGlobalTop = top.isArray();
    iGlobalTop ? WriteGlobalTop(top) : WriteLocalTable();
    WritePersonalTable();
    // Entry 0 of the type selector captions page 0, so it has to name the source chosen above
    // before the base builds the selector.
    UI::OWHighScores[TYPE_ROW][TYPE_VALUES_CELL].asArray().set(
        0, SStrings::getString(iGlobalTop ? "strGlobal" : "strLocal"));
    ODialog::Init();
    // With Clear hidden, Close stands alone and moves to the middle.
    if (iGlobalTop) {
        iClear->SetVisible(false);
        CentreUnderFrame(*iClose, CLOSE_ROW);
    }
}

// Centred by the layout's widths: the drawn bounds of the frame and of the button also take in
// their glows and shadows, which differ.
void OWHighScores::CentreUnderFrame(OIObject& button, std::size_t row) {
    const auto& frame = dynamic_cast<IDisplayObject&>(*iFrame);
    const double frameWidth = UI::OWHighScores[FRAME_ROW][WIDTH_CELL].toNumber();
    const double width = UI::OWHighScores[row][WIDTH_CELL].toNumber();
    // A frame at x 100 and 400 wide with a button 120 wide gives 100 + 200 - 60 = 240.
    button.Pos(frame.prX() + frameWidth / 2 - width / 2, button.prY());
}

void OWHighScores::WriteGlobalTop(const rt::Value& top) {
    const int rows = static_cast<int>(top.asArray().size());
    bool playerListed = false;
    for (int line = 0; line < LINES; ++line) {
        if (line >= rows) {
            WriteLine(UI::OWHighScoreLocal, line, "", "");
            continue;
        }
        const rt::Value& row = top[line];
        WriteLine(UI::OWHighScoreLocal, line, row["iName"].toString(), row["iScore"].toString());
        playerListed = playerListed || row["iMe"].toString() == "1";
    }
    if (!playerListed)
        WriteLine(UI::OWHighScoreLocal, PLAYER_LINE, UI::iGAME->prPlayerName(),
                  std::to_string(UI::iGAME->prScore()));
}

void OWHighScores::WriteLocalTable() {
    WriteTable(UI::OWHighScoreLocal, [](int line) { return UI::iGAME->GetLocalScores(MODE, line); });
}

void OWHighScores::WritePersonalTable() {
    WriteTable(UI::OWHighScorePersonal, [](int line) { return UI::iGAME->GetPersonalScores(MODE, line); });
}

// Whether a table has been emptied is judged by the kind of page 0 the dialog was built with.
void OWHighScores::prActive(bool active) {
    // iTable is null until the fields are bound and again after Free. An empty first row means
    // that the whole table is empty.
    if (active && iTable) {
        if (!iGlobalTop && !UI::iGAME->GetLocalScores(MODE, 0)) BlankPage(0);
        if (!UI::iGAME->GetPersonalScores(MODE, 0)) BlankPage(1);
    }
    ODialog::prActive(active);
}

void OWHighScores::BlankPage(int page) {
    if (page >= iTable->numChildren()) return;
    if (auto* content = dynamic_cast<OIObject*>(iTable->getChildAt(page).get())) content->Free();
}

int OWHighScores::prPage() const { return iTable ? iTable->prValue() : 0; }

void OWHighScores::OnPress(rt::Event* event, const rt::Value& sender) {
    if (IsSender(sender, iClose)) {
        prVisible(false);
    } else if (IsSender(sender, iType)) {
        // The selector's entries and the tab's pages share the same order.
        iTable->prValue(iType->prCurrentInd());
    } else if (IsSender(sender, iClear)) {
        WindowFlow::AskFor(UI::miDeleteScoresConfirm);
        prActive(false);
    } else {
        WindowFlow::AskFor(UI::miCommingSoon);
        prActive(false);
    }
}

void OWHighScores::Free() {
    // Once iTable is null, prPage gives 0 and prActive skips the blanking.
    iFrame = nullptr;
    iType = nullptr;
    iTable = nullptr;
    iClear = iClose = nullptr;
    ODialog::Free();
}
