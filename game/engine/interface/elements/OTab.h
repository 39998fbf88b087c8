#pragma once

#include "engine/interface/OIObject.h"

// Shows one of its pages (the children built from its rows, page index = child index) at a time and
// switches between them with a cross-fade. A tab has at least one page; page 0 shows once built.
// It reports the box it was made with as its size, whatever its pages measure.
//
// Setting the value clamps it to the pages. With animations on, a change writes the old and the new
// page into the value animator's page lists and queues it (visible or not), so changes cross-fade one
// after another; the value animator is a shared preset and each queued animator keeps its own copy.
// With animations off the old page hides and the new one shows at once.
class OTab : public OIObject {
public:
    // Fades of 6 steps for show, hide, activate and deactivate.
    static const rt::Value& iDefAnimators();
    // The cross-fade: the old page from its alpha to 0, the new one from 0 to that alpha, in 3 steps.
    static const rt::Value& iDefVAnimator();

    OTab(rt::Value pages, double width, double height, rt::Value vAnimator = nullptr, rt::Value aParams = nullptr);

    void Init() override;
    double prWidth() const override { return iWidth; }
    double prHeight() const override { return iHeight; }
    int prValue() const { return iCurInd; }
    void prValue(int page);
    int prElements() const { return numChildren(); }
    // Places the current page so that it shows at (x, y) in the tab's parent; the tab stays put.
    void PosValue(double x, double y);

private:
    IDisplayObject& Page(int index) const;

    double iWidth;
    double iHeight;
    rt::Value iVAnimator;
    int iCurInd = 0;
};
