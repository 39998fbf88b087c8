/*
 * Builds the ghost's border and grid of numbers, adds up the ghost's score and takes its finds off
 * the grid.
 */
#include "main/objects/multyplayer/OMPGame.h"

#include "GL.h"
#include "engine/display/ElementRow.h"

namespace {

constexpr double BORDER_WIDTH = 180;
constexpr double BORDER_HEIGHT = 183;
constexpr double PANEL_TOP = 35;  // the numbers' grid lies this far below the border's top edge

}  // namespace

OMPGame::OMPGame(const rt::Value& itemList) : iItemCount(static_cast<int>(itemList.asArray().size())) {
    iBorder = ElementRow::Build(
        rt::Value::array({GL::MySmallBorder(), BORDER_WIDTH, BORDER_HEIGHT, "aqua1", 0, 0, nullptr, 0, true}));
    addChild(iBorder);
    // Added after the border, so the numbers are drawn over it.
    iDigitsPanel = std::make_shared<OGDigitsPanel>(itemList, OGDigitsPanel::RemovalEffect::Off);
    iDigitsPanel->Pos(0, PANEL_TOP);
    addChild(iDigitsPanel);
}

void OMPGame::ClickOnNumber(int index, int points) {
    iScore += points;
    // The panel is null after Free; a find that comes later still adds its points.
    if (iDigitsPanel) iDigitsPanel->RemoveDigit(index);
}

void OMPGame::Free() {
    if (iDigitsPanel) {
        iDigitsPanel->Free();
        removeChild(iDigitsPanel.get());
        iDigitsPanel.reset();
    }
    if (iBorder) {
        removeChild(iBorder.get());
        iBorder.reset();
    }
    OSprite::Free();
}
