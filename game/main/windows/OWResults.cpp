/*
 * Turns a finished level's results into a dialog whose rows appear one after another. The
 * constructor writes the numbers into the shared UI tables and books the score, so it has to run
 * before the rows are built from those tables. Init then places the rows and starts a timer, whose
 * ticks drive the reveal until Free stops it.
 */
#include "main/windows/OWResults.h"

#include <string>

#include "Partner.h"
#include "UI.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OSound.h"
#include "engine/core/OSupportSystem.h"
#include "engine/game/OCGame.h"
#include "engine/interface/FieldTable.h"
#include "engine/multipleer/IMultiplayer.h"
#include "main/objects/PlayHavenService.h"
#include "main/windows/MoreGamesOffer.h"
#include "rt/TimerEvent.h"

namespace {

// Rows of the dialog, in order.
constexpr std::size_t ROW_TITLE = 0, ROW_TOTAL = 4, ROW_FIRST_BUTTON = 6, ROW_MORE_GAMES = 7;
// The cell of a score line's value row, and of the rating line's title, that holds the text.
constexpr std::size_t VALUE_CELL = 5, RATING_CELL = 4;
// The miss sound, played as each line appears.
constexpr int LINE_SOUND = 1;

void WriteValue(const rt::Value& line, std::size_t cell, int value) {
    line[1].asArray().set(cell, std::to_string(value));
}

}  // namespace

// AddScore comes before prScore is read, so the rating line and the "wrr" message carry the total
// including this level: 1000 before and a result of 250 give 1250. Each construction books the
// result again, so make one dialog per level.
OWResults::OWResults() : OAlert(UI::OWResults, std::nullopt) {
    OCGame& game = *UI::iGAME;
    auto read = [&](std::string_view key) { return game.Read(OGame::catTmp, key).toInt(); };
    const int result = read("Result");
    WriteValue(UI::OWResultsLevelScore, VALUE_CELL, read("Score"));
    WriteValue(UI::OWResultsTimeBonusScore, VALUE_CELL, read("TimeBonus"));
    WriteValue(UI::OWResultsBonusScore, VALUE_CELL, read("Bonus"));
    WriteValue(UI::OWResultsTotalScore, VALUE_CELL, result);
    game.AddScore(result);
    game.AddScoreInTable(result);
    WriteValue(UI::OWResultsRaiting, RATING_CELL, game.prScore());
    UI::iMP->Turn(rt::Value::array({"wrr", game.prPlayerName(), game.prScore()}));
}

// Tries this class's own field first; other names fall through to OAlert.
bool OWResults::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWResults> fields{{"iSubmit", &OWResults::iSubmit}};
    return fields.Bind(*this, name, index, element) || OAlert::BindField(name, index, element);
}

void OWResults::Init() {
    OAlert::Init();
    CentreRows();
    iTimer = std::make_shared<rt::Timer>(REVEAL_MS, REVEAL_TICKS);
    iTimer->addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { OnTick(); });
    iTimer->start();
    if (!Partner::P_SubmitScore) CentreFirstButton();
    CountShowing();
}

// The box is measured in the dialog's own coordinates, so its offset is subtracted: left 100 and
// width 400 give (800 - 400) / 2 - 100 = 100 before scaling.
void OWResults::CentreRows() {
    rt::Rectangle box;
    for (const auto& row : children()) box = box.unionWith(row->getBounds(this));
    const double left = OGlobal::ToLocal(box.x), top = OGlobal::ToLocal(box.y);
    Pos(OGlobal::ScaleFloor((800 - OGlobal::ToLocal(box.width)) / 2 - left),
        OGlobal::ScaleFloor((600 - OGlobal::ToLocal(box.height)) / 2 - top));
}

void OWResults::CentreFirstButton() {
    if (iButtons.empty() || !iButtons[0]) return;
    auto& button = dynamic_cast<IDisplayObject&>(*iButtons[0]);
    button.Pos((800 - button.prWidth()) / 2, button.prY());
}

// The count lives in UI because it must outlast each dialog; it stands still while there is no
// iPlayHaven.
void OWResults::CountShowing() {
    if (!UI::iPlayHaven) return;
    if (++UI::numResultsShow < UPSELL_EVERY) return;
    UI::numResultsShow = 0;
    UI::iPlayHaven->showPlacement(PlayHavenService::UPSELL_PLAISMENT);
}

// Ticks count from 1, so ticks 2 to 4 reveal rows 1 to 3. Tick 5 reveals rows 4 to 7, or 4 to 6
// without score submission, which leaves the More-games button hidden.
void OWResults::OnTick() {
    const int tick = iTimer->currentCount();
    if (tick == 1) Reveal(ROW_TITLE);
    if (tick >= 2 && tick <= 4) Reveal(tick - 1);
    if (tick == 5) {
        const std::size_t last = Partner::P_SubmitScore ? ROW_MORE_GAMES : ROW_FIRST_BUTTON;
        for (std::size_t row = ROW_TOTAL; row <= last; ++row) Reveal(row);
        if (OSupportSystem::isNeedShowRateDialog()) OSupportSystem::showRateDialog();
    }
    if (tick >= 2 && tick <= 5) OSound::PlaySoundInd(LINE_SOUND);
}

void OWResults::Reveal(std::size_t child) {
    if (child >= static_cast<std::size_t>(numChildren())) return;
    auto row = getChildAt(child);
    // Interface objects are shown through prVisible, plain display objects directly.
    if (auto* object = dynamic_cast<OIObject*>(row.get())) {
        object->prVisible(true);
    } else {
        row->setVisible(true);
    }
}

void OWResults::OnPress(rt::Event* event, const rt::Value& sender) {
    if (!sender.isDisplay() || sender.asDisplay() != iSubmit) {
        OAlert::OnPress(event, sender);
        return;
    }
    ShowMoreGamesOffer();
}

void OWResults::Free() {
    // The listener holds a bare this, so the timer must stop before the dialog goes.
    if (iTimer) iTimer->stop();
    iTimer.reset();
    iSubmit.reset();
    OAlert::Free();
}
