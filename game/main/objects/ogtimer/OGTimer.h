#pragma once
// The level clock: mm:ss on four one-digit counters inside a red rounded border, a red background
// that the in-game screen switches on after a miss, and a flashing of the whole clock while time runs
// low. Built from UI::OGTimer, every row hidden until the clock is shown.
//
// Flashing (stSplashBorder): once per displayed frame (late frames are not caught up) the clock's
// alpha moves by 0.05 between 0.2 and 1, reversing at each end; every arrival at 1 counts a flash.
// After 3 flashes, or once the counters read 00:00, the red background goes out and the clock is back
// in stNormalBorder, where a flash cut short runs on until the alpha is back at 1. The step's sign
// carries over from one sequence to the next.
#include <memory>

#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OCounter.h"

class OGTimer : public OIObject {
public:
    static constexpr int stNormalBorder = 0;
    static constexpr int stSplashBorder = 1;
    // Flashes in one sequence.
    static constexpr int iNumSplash = 3;

    OGTimer();

    // Builds the rows and shows 00:00 on the (hidden) counters.
    void Init() override;
    // Shows the time as mm:ss, fractions of a minute and a second dropped; negative times show 00:00.
    void ChangeTime(int seconds);
    // The time the counters show, in seconds.
    int Seconds() const;

    // Shows or hides the border, the counters and the separator. Hiding also puts out the red
    // background and the icon and ends a flash sequence; showing leaves the background out.
    using OIObject::prVisible;
    void prVisible(bool visible) override;
    bool FonVisible() const;
    void FonVisible(bool visible);

    using OIObject::State;
    // stSplashBorder starts a flash sequence: no flash counted yet, alpha 1.
    void State(int state) override;
    void OnEnterFrame(rt::Event& event) override;

    // The clock's alpha now.
    double Alpha() const { return iAlpha / 100.0; }

    // Filled by the rows of UI::OGTimer.
    std::shared_ptr<rt::DisplayObject> iTimeBorder, iTimeFon, iFreeze, iTimeDel;
    std::shared_ptr<OCounter> iMinuteCounter1, iMinuteCounter2, iSecondCounter1, iSecondCounter2;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    // One flash step; answers whether it arrived at full alpha.
    bool StepAlpha();

    // Alpha and its step in hundredths, so that a flash takes exactly 32 steps.
    int iAlpha = 100;
    int iDAlpha = -5;
    int iSplashCount = 0;
};
