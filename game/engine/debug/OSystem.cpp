/*
 * A frame listener set up in the constructor rebuilds the text line each frame, while the average
 * inside it changes only once AVERAGE_MS has passed.
 */
#include "engine/debug/OSystem.h"

#include <cmath>

#include "rt/Clock.h"
#include "rt/Stage.h"
#include "rt/System.h"
#include "rt/TextField.h"
#include "rt/Value.h"

namespace {

constexpr std::int64_t AVERAGE_MS = 1000;

}  // namespace

OSystem::OSystem() : iText(std::make_shared<rt::TextField>()), iLastAverageMs(rt::getTimer()) {
    iText->setAutoSize(rt::TextField::AutoSize::Left);
    iText->setMouseEnabled(false);
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(iText);
    addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { OnFrame(); });
}

void OSystem::OnFrame() {
    // The stage is read below for its frame rate, so a detached readout skips the frame.
    if (!stage()) return;
    ++iFrames;
    std::int64_t now = rt::getTimer();
    if (now - iLastAverageMs >= AVERAGE_MS) {
        // iFrames is at least 1 here, having just been raised. For example, 1000 ms over 60 frames
        // gives 16.67.
        iAverage = rt::numberToString(std::round(double(now - iLastAverageMs) / iFrames * 100) / 100);
        iFrames = 0;
        iLastAverageMs = now;
    }
    iText->setText(std::to_string(rt::System::processMemory()) + " " + iAverage + " " +
                   rt::numberToString(stage()->frameRate()) + " | " + iUserText + " " + iUserText1 + " " + iUserText2);
}
