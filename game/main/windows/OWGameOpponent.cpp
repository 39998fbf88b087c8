// The in-game screen's ghost opponent: the reading of the rating server's opponent reply, the ghost
// panel with its replay, the ghost tick and the opponent bonus.
#include "main/windows/OWGame.h"

#include <algorithm>

#include "UI.h"
#include "engine/multipleer/IMultiplayer.h"
#include "main/objects/multyplayer/AIConvertChar.h"
#include "main/objects/multyplayer/OMPGame.h"
#include "main/objects/olevels/OLOpponentPlay.h"
#include "main/windows/OWInfoPanel.h"

namespace {

// A record that the replay can read: whole characters of the record alphabet, and some of them.
bool Readable(const std::string& record) {
    return !record.empty() && std::ranges::all_of(record, [](char c) {
        return AIConvertChar::ABC.find(c) != std::string_view::npos;
    });
}

}  // namespace

// The reply names an opponent only as "name,record" with a name and a readable record: "none,none",
// a rating line of three fields, an error text or a page of some proxy name none.
std::optional<OWGame::Opponent> OWGame::ParseOpponentReply(const std::string& reply) {
    const auto comma = reply.find(',');
    if (comma == std::string::npos || reply.find(',', comma + 1) != std::string::npos) return std::nullopt;
    std::string name = reply.substr(0, comma), record = reply.substr(comma + 1);
    if (name == "none" && record == "none") return std::nullopt;
    if (name.empty() || !Readable(record)) return std::nullopt;
    return Opponent{std::move(name), std::move(record)};
}

// The reply stays in the queue; the next level empties it.
void OWGame::ReadOpponentReply() {
    auto opponent = ParseOpponentReply(UI::iMP->prOpponentTurn().value_or(""));
    if (!opponent) return;
    iMultiPlayer = true;
    iNameO = opponent->name;
    iRecordO = opponent->record;
}

void OWGame::NewGameOpponent() {
    const rt::Value& items = iLevelData[2];
    iGameMP = std::make_shared<OMPGame>(items);
    iOPlayer = std::make_shared<OLOpponentPlay>(iGameMP, iRecordO.value_or(""));
    iGameMP->Pos(601 + iAlign, 105 + UI::upOWGame);
    addChild(iGameMP);
    iOppEndGame = false;
}

bool OWGame::GhostStillIn() const {
    return iMultiPlayer && iGameMP && iGameMP->State() != OMPGame::stLevelComplite;
}

// The ghost's score counts for the player who finished before it, whether it still plays or failed.
int OWGame::OpponentBonus() const { return GhostStillIn() ? iScoreCounterO->prValue() : 0; }

// The opponent counter follows the ghost while it plays; its end goes to the info panel once.
void OWGame::PlayOpponent() {
    if (!iMultiPlayer || iOppEndGame || !iGameMP) return;
    const int state = iGameMP->State();
    if (state != OMPGame::stLevelComplite && state != OMPGame::stLevelFailed) {
        iScoreCounterO->prValue(iGameMP->Score());
        return;
    }
    iInfoP->prScore(iGameMP->Score());
    iInfoP->State(state == OMPGame::stLevelComplite ? OWInfoPanel::stCompleteLevel : OWInfoPanel::stFailedLevel);
    SetVisibleGameOpponent(false);
    iOppEndGame = true;
}

// The centre message's pulse: fades out and in while the screen waits; true at the moment a fade-out
// has ended.
bool OWGame::SplashInfoMessage() {
    if (!iInfo || iInfo->prAnimation()) return false;
    double alpha = iInfo->alpha() + iDAlpha;
    bool fadedOut = false;
    if (iDAlpha > 0 && alpha >= 1) {
        alpha = 1;
        iDAlpha = -iDAlpha;
    } else if (iDAlpha < 0 && alpha <= 0) {
        alpha = 0;
        iDAlpha = -iDAlpha;
        fadedOut = true;
    }
    iInfo->setAlpha(alpha);
    return fadedOut;
}
