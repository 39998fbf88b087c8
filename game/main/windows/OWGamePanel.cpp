// The in-game screen's right-hand panel, its centre element and the pieces of a level that it builds,
// shows, hides and frees.
#include "main/windows/OWGame.h"

#include "UI.h"
#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/display/IDisplayObject.h"
#include "engine/display/effects/OEffects.h"
#include "engine/interface/FieldTable.h"
#include "main/objects/digits_panel/OGDigitsPanel.h"
#include "main/objects/multyplayer/OMPGame.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/ogtimer/OGInfo.h"
#include "main/objects/ogtimer/OGTimer.h"
#include "main/objects/olevels/OLLevels.h"
#include "main/objects/olevels/OLOpponentPlay.h"
#include "main/windows/OWBanner.h"
#include "main/windows/OWInfoPanel.h"
#include "main/windows/OWInstruction.h"
#include "main/windows/OWResults.h"
#include "rt/MouseEvent.h"
#include "rt/UrlOpener.h"

namespace {

// Shows or hides a row's element, with its animation where it has one.
void ShowElement(const std::shared_ptr<rt::DisplayObject>& element, bool visible) {
    if (!element) return;
    if (auto* positioned = dynamic_cast<IDisplayObject*>(element.get())) {
        positioned->prVisible(visible);
    } else {
        element->setVisible(visible);
    }
}

// The x at which the element's content is centred over the play field, whose centre is at x 300.
double FieldCentreX(rt::DisplayObject& element) {
    const rt::Rectangle content = element.getBounds(&element);
    return 300 - (content.x + content.width / 2) / OGlobal::Scale();
}

void Remove(const std::shared_ptr<rt::DisplayObject>& element) {
    if (element && element->parent()) element->parent()->removeChild(element.get());
}

}  // namespace

bool OWGame::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWGame> fields{
        {"iGameName", &OWGame::iGameName},       {"iMenu", &OWGame::iMenu},
        {"iSite", &OWGame::iSite},               {"iScore", &OWGame::iScore},
        {"iScoreCounter", &OWGame::iScoreCounter}, {"iLevel", &OWGame::iLevel},
        {"iLevelCounter", &OWGame::iLevelCounter}, {"iScoreO", &OWGame::iScoreO},
        {"iScoreCounterO", &OWGame::iScoreCounterO}, {"iBorder", &OWGame::iBorder},
        {"iInvisibleButton", &OWGame::iInvisibleButton}};
    return fields.Bind(*this, name, index, element) || OWindow::BindField(name, index, element);
}

// The site caption opens the portal as the title does; on a wide stage the panel moves to the
// stage's right edge.
void OWGame::BuildPanel() {
    if (iSite) iSiteListener = iSite->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { OpenPortal(); });
    const std::shared_ptr<rt::DisplayObject> rows[] = {iGameName, iMenu,  iSite,           iScore,
                                                       iScoreCounter, iLevel, iLevelCounter, iScoreO,
                                                       iScoreCounterO, iBorder, iInvisibleButton};
    for (const auto& row : rows) {
        if (auto* positioned = dynamic_cast<IDisplayObject*>(row.get())) positioned->Move(iAlign, 0);
    }
}

void OWGame::OpenPortal() { rt::openUrl(UI::strConnect2URL); }

void OWGame::TakeInput(rt::DisplayObject* object, bool take) {
    if (!object) return;
    object->setMouseEnabled(take);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(object)) container->setMouseChildren(take);
}

void OWGame::ButtonsTakeInput(bool take) {
    TakeInput(iMenu.get(), take);
    TakeInput(iInvisibleButton.get(), take);
}

// The centre element: one at a time, vertically centred at x 0. The goal banner's content is centred
// over the play field whatever the width of its rows; the instructions, the results dialog and the
// banner cover place themselves.
void OWGame::AddInfo(std::shared_ptr<OIObject> element, bool animate, bool goal) {
    if (iInfo) {
        iInfo->Free();
        Remove(iInfo);
        iInfo.reset();
    }
    if (!element) return;
    const bool centresItself = dynamic_cast<OWInstruction*>(element.get()) || dynamic_cast<OWResults*>(element.get()) ||
                               dynamic_cast<OWBanner*>(element.get());
    if (!centresItself) element->Pos(goal ? FieldCentreX(*element) : 0, 300 - element->prHeight() / 2);
    if (animate) {
        element->SetVisible(false);
        element->prVisible(true);
    }
    addChild(element);
    iInfo = std::move(element);
}

void OWGame::PlaceTopAt(double y) {
    if (iInfo) iInfo->prY(y);
}

void OWGame::PreparePlay() {
    OEffects::Prepare([this] {
        New<OGTimer>();
        OGDigitsPanel(iLevelData[2], OGDigitsPanel::RemovalEffect::Off);
        New<OGInfo>(FieldWidth(), 600);
        ElementRow::Build(UI::OWGameGoal);
    });
}

void OWGame::NewGame() {
    iScoreCounter->prValue(0);
    iScoreCounterO->prValue(0);
    iGTimer = New<OGTimer>();
    iGTimer->Pos(610 + iAlign, 60 + UI::upOWGame);
    addChild(iGTimer);
    iShowTime = 0;
    const rt::Value& items = iLevelData[2];
    iDigitsPanel = std::make_shared<OGDigitsPanel>(items, OGDigitsPanel::RemovalEffect::Off);
    iDigitsPanel->Pos(603 + iAlign, 310 + UI::upOWGame);
    addChild(iDigitsPanel);
    iGame = std::make_shared<OGGame>(iLevelData, OLLevels::seconds(iLevelVal), &iReceiver, FieldWidth(), 600);
    iGame->Field()->Pos(-iAlign, 0);
    addChild(iGame->Field());
    iInfoGame = New<OGInfo>(FieldWidth(), 600);
    iGame->Field()->addChild(iInfoGame);
}

void OWGame::SetVisibleGame(bool visible) {
    if (iGame) iGame->prVisible(visible);
    for (const auto& element :
         {iGameName, iSite, iMenu, iLevel, std::shared_ptr<rt::DisplayObject>(iLevelCounter), iScore,
          std::shared_ptr<rt::DisplayObject>(iScoreCounter), std::shared_ptr<rt::DisplayObject>(iInfoP),
          std::shared_ptr<rt::DisplayObject>(iGTimer), std::shared_ptr<rt::DisplayObject>(iInfoGame), iBorder,
          std::shared_ptr<rt::DisplayObject>(iDigitsPanel)}) {
        ShowElement(element, visible);
    }
}

void OWGame::SetVisibleGameOpponent(bool visible) {
    ShowElement(iScoreO, visible);
    ShowElement(iScoreCounterO, visible);
    ShowElement(iGameMP, visible);
}

// The level's pieces go before the results dialog: the field leaves the screen first, the replay
// stops before its panel goes.
void OWGame::FreeLevel() {
    if (iGame) {
        Remove(iGame->Field());
        iGame->Free();
        iGame.reset();
    }
    iInfoGame.reset();
    for (const auto& piece : {std::shared_ptr<OSprite>(iDigitsPanel), std::shared_ptr<OSprite>(iGTimer)}) {
        if (!piece) continue;
        Remove(piece);
        piece->Free();
    }
    iDigitsPanel.reset();
    iGTimer.reset();
    if (iOPlayer) iOPlayer->Free();
    iOPlayer.reset();
    if (iGameMP) {
        Remove(iGameMP);
        iGameMP->Free();
        iGameMP.reset();
    }
}
