/*
 * Builds the rows, hides the result without animation, centres it by its measured bounds and then
 * queues the show animation from hidden.
 */
#include "engine/interface/ODialog.h"

#include "engine/interface/OInterface.h"

const rt::Value& ODialog::iDefAnimators() {
    static const rt::Value set = OInterface::FadeAnimators(1);
    return set;
}

ODialog::ODialog(rt::Value param, rt::Value aParams)
    : OWindow(std::move(param), aParams.isNullish() ? iDefAnimators() : std::move(aParams)) {}

void ODialog::Init() {
    OWindow::Init();
    SetVisible(false);
    PosCenter();
    prVisible(true);
}
