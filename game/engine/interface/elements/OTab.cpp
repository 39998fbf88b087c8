/*
 * Switches between child pages, by a queued cross-fade or at once. iCurInd takes the new page as
 * soon as it is set, even while its fade still waits in the queue, so prValue and PosValue already
 * refer to that page.
 */
#include "engine/interface/elements/OTab.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display/ElementRow.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OA_AlphaFade.h"

const rt::Value& OTab::iDefAnimators() {
    static const rt::Value set = OInterface::FadeAnimators(6);
    return set;
}

const rt::Value& OTab::iDefVAnimator() {
    // The page lists are only starting values; prValue overwrites both before it queues the
    // animator.
    static const rt::Value preset = rt::Value::object({{"F", OA_AlphaFade::Make()},
                                                       {"iSAlpha", -1},
                                                       {"iEAlpha", 0},
                                                       {"iSInd", rt::Value::array({0})},
                                                       {"iEInd", rt::Value::array({1})},
                                                       {"iPIter", 3}});
    return preset;
}

const rt::Value& OInterface::OTabMake() {
    static const rt::Value maker = ElementRow::Maker(
        [](const rt::Value& row) { return New<OTab>(row[1], row[2].toNumber(), row[3].toNumber(), row[4], row[5]); });
    return maker;
}

OTab::OTab(rt::Value pages, double width, double height, rt::Value vAnimator, rt::Value aParams)
    : OIObject(std::move(pages), aParams.isNullish() ? iDefAnimators() : std::move(aParams)),
      iWidth(width),
      iHeight(height),
      iVAnimator(vAnimator.isNullish() ? iDefVAnimator() : std::move(vAnimator)) {}

void OTab::Init() {
    OIObject::Init();
    Page(0).prVisible(true);
}

void OTab::prValue(int page) {
    // With 11 pages, 15 becomes 10 and -3 becomes 0.
    page = std::clamp(page, 0, prElements() - 1);
    if (prAnimationEnabled()) {
        // Without this check, one page would be faded out and in at once.
        if (page == iCurInd) return;
        auto& preset = iVAnimator.asObject();
        preset.set("iSInd", rt::Value::array({iCurInd}));
        preset.set("iEInd", rt::Value::array({page}));
        AddAnimator(iVAnimator, false);
    } else {
        // Hiding comes first, so setting the current page again still leaves it visible.
        Page(iCurInd).prVisible(false);
        Page(page).prVisible(true);
    }
    iCurInd = page;
}

// Pages are placed relative to the tab: for a tab at (100, 30), the point (150, 40) puts the page
// at (50, 10).
void OTab::PosValue(double x, double y) { Page(iCurInd).Pos(x - prX(), y - prY()); }

IDisplayObject& OTab::Page(int index) const {
    auto* page = dynamic_cast<IDisplayObject*>(getChildAt(index).get());
    if (!page) throw std::logic_error("a tab's page " + std::to_string(index) + " is no positioned element");
    return *page;
}
