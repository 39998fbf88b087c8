/*
 * Draws a percentage by joining two images at a split column. prValue draws into the background's
 * own bitmap, so Init first keeps a copy as the source for the right part. Both bitmaps must be
 * bound and Init must have run before a value is set.
 */
#include "engine/interface/elements/OProgress.h"

#include "engine/interface/OInterface.h"

#include <algorithm>
#include <cmath>

#include "engine/display/ElementRow.h"
#include "engine/interface/FieldTable.h"
#include "rt/BitmapData.h"

const rt::Value& OInterface::OProgressMake() {
    static const rt::Value maker =
        ElementRow::Maker([](const rt::Value& row) { return New<OProgress>(row[1], row[2]); });
    return maker;
}

OProgress::OProgress(rt::Value param, rt::Value aParams) : OIObject(std::move(param), std::move(aParams)) {}

void OProgress::Init() {
    OIObject::Init();
    if (iProgressBG) iPBG = iProgressBG->Clone();
}

void OProgress::Free() {
    iProgressBG.reset();
    iProgress.reset();
    iPBG.reset();
    OIObject::Free();
}

bool OProgress::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OProgress> fields{{"iProgressBG", &OProgress::iProgressBG},
                                              {"iProgress", &OProgress::iProgress}};
    return fields.Bind(*this, name, index, element) || OIObject::BindField(name, index, element);
}

void OProgress::prValue(double percent) {
    percent = std::clamp(percent, 0.0, 100.0);
    // An unset iValue differs from every number, so the first call draws even for 0.
    if (percent != iValue) {
        rt::BitmapData& bar = *iProgressBG->prOBM()->iBM;
        const rt::BitmapData& full = *iProgress->prOBM()->iBM;
        const rt::BitmapData& background = *iPBG->prOBM()->iBM;
        // A bar 200 pixels wide at 25 percent splits at 50: columns 0 to 49 come from the full
        // bar, 50 to 199 from the background copy.
        double split = std::round(bar.width() * percent / 100);
        bar.fillRect(background.rect(), 0);
        bar.copyPixels(full, {0, 0, split, double(full.height())}, {0, 0});
        bar.copyPixels(background, {split, 0, background.width() - split, double(background.height())}, {split, 0});
    }
    iValue = percent;
}
