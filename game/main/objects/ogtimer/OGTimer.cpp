/*
 * Keeps the time in the four digit counters themselves: ChangeTime splits seconds into digits and
 * Seconds puts them together again, so no separate total has to be kept in step. State starts or
 * ends the flashing, and OnEnterFrame carries it on, one StepAlpha per frame, until enough flashes
 * are counted or the digits read zero. The parts have to be bound before time or visibility is
 * touched, because those methods dereference them directly.
 */
#include "main/objects/ogtimer/OGTimer.h"

#include <algorithm>

#include "UI.h"
#include "engine/interface/FieldTable.h"

namespace {

constexpr int FULL_ALPHA = 100;
constexpr int LOWEST_ALPHA = 20;

}  // namespace

OGTimer::OGTimer() : OIObject(UI::OGTimer) {}

void OGTimer::Init() {
    OIObject::Init();
    // Needs the counters, so it comes after the base Init has built the rows.
    ChangeTime(0);
    State(stNormalBorder);
}

bool OGTimer::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OGTimer> fields{{"iTimeBorder", &OGTimer::iTimeBorder},
                                            {"iTimeFon", &OGTimer::iTimeFon},
                                            {"iFreeze", &OGTimer::iFreeze},
                                            {"iTimeDel", &OGTimer::iTimeDel},
                                            {"iMinuteCounter1", &OGTimer::iMinuteCounter1},
                                            {"iMinuteCounter2", &OGTimer::iMinuteCounter2},
                                            {"iSecondCounter1", &OGTimer::iSecondCounter1},
                                            {"iSecondCounter2", &OGTimer::iSecondCounter2}};
    // The base class is asked only for names that the clock's own table does not bind.
    return fields.Bind(*this, name, index, element) || OIObject::BindField(name, index, element);
}

void OGTimer::ChangeTime(int seconds) {
    seconds = std::max(seconds, 0);
    // 125 seconds give 2 minutes and 5 seconds, so the counters get 0, 2, 0 and 5.
    const int minutes = seconds / 60, secs = seconds % 60;
    iMinuteCounter1->prValue(minutes / 10);
    iMinuteCounter2->prValue(minutes % 10);
    iSecondCounter1->prValue(secs / 10);
    iSecondCounter2->prValue(secs % 10);
}

int OGTimer::Seconds() const {
    return (iMinuteCounter1->prValue() * 10 + iMinuteCounter2->prValue()) * 60 +
           iSecondCounter1->prValue() * 10 + iSecondCounter2->prValue();
}

void OGTimer::prVisible(bool visible) {
    OIObject::prVisible(visible);
    for (const auto& part : {iTimeBorder, iTimeDel}) SetDisplayVisible(*part, visible);
    for (const auto& counter : {iMinuteCounter1, iMinuteCounter2, iSecondCounter1, iSecondCounter2})
        counter->prVisible(visible);
    // Showing ends here and leaves iTimeFon and iFreeze as they are.
    if (visible) return;
    FonVisible(false);
    SetDisplayVisible(*iFreeze, false);
    State(stNormalBorder);
}

bool OGTimer::FonVisible() const { return iTimeFon->visible(); }

void OGTimer::FonVisible(bool visible) { SetDisplayVisible(*iTimeFon, visible); }

void OGTimer::State(int state) {
    OIObject::State(state);
    // Going back to stNormalBorder leaves the alpha where it stands; OnEnterFrame brings it back
    // to full.
    if (state != stSplashBorder) return;
    iSplashCount = 0;
    iAlpha = FULL_ALPHA;
    setAlpha(Alpha());
}

void OGTimer::OnEnterFrame(rt::Event&) {
    if (iState == stSplashBorder) {
        if (StepAlpha()) ++iSplashCount;
        if (iSplashCount >= iNumSplash || Seconds() == 0) {
            FonVisible(false);
            State(stNormalBorder);
        }
    } else if (iAlpha != FULL_ALPHA) {
        // A flash cut short at 60 on its way down still goes to 20 first: 8 steps down, then 16
        // up.
        StepAlpha();
    }
}

bool OGTimer::StepAlpha() {
    iAlpha += iDAlpha;
    // The step turns round at either end, so after settling at 100 it is negative and ready for
    // the next dip.
    if (iAlpha <= LOWEST_ALPHA || iAlpha >= FULL_ALPHA) iDAlpha = -iDAlpha;
    const bool full = iAlpha >= FULL_ALPHA;
    iAlpha = std::clamp(iAlpha, LOWEST_ALPHA, FULL_ALPHA);
    setAlpha(Alpha());
    return full;
}
