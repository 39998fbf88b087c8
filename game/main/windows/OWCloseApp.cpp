/*
 * Shows the seconds left, worked out from the clock on each frame rather than by counting frames,
 * so slow frames do not stretch the countdown.
 */
#include "main/windows/OWCloseApp.h"

#include "UI.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/OCounter.h"
#include "rt/Clock.h"

OWCloseApp::OWCloseApp() : OWindow(UI::OWCloseApp) {}

bool OWCloseApp::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWCloseApp> fields{{"iCount", &OWCloseApp::iCount}};
    return fields.Bind(*this, name, index, element) || OWindow::BindField(name, index, element);
}

void OWCloseApp::Init() {
    OWindow::Init();
    PosCenter();  // its rows lie at the design area's corner
    Show(iDelay);
    iTimer = rt::getTimer();
    State(stCount);
}

void OWCloseApp::OnEnterFrame(rt::Event& event) {
    OWindow::OnEnterFrame(event);
    if (State() != stCount) return;
    std::int64_t elapsed = rt::getTimer() - iTimer;
    // The division drops the fraction and 1 is added: after 2500 ms, 6500 / 1000 gives 6 and 7 is
    // shown.
    int seconds = int((iDelay - elapsed) / 1000) + 1;
    // Updates the counter just when the number falls.
    if (seconds < iShown) Show(seconds);
}

void OWCloseApp::Show(int seconds) {
    iShown = seconds;
    if (iCount) iCount->prValue(seconds);
}

void OWCloseApp::Free() {
    iCount.reset();
    OWindow::Free();
}
