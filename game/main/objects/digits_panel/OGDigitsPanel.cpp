/*
 * Lays the level's numbers out in a near-square grid and takes them away one by one. The
 * constructor derives columns, rows, steps and font size from the item count, and list row, slot
 * in iDigits and grid cell share one index from then on. Removal empties a slot without erasing
 * it, which keeps the later indexes valid.
 */
#include "main/objects/digits_panel/OGDigitsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "UI.h"
#include "UIColours.h"
#include "main/objects/particle/CPrototypeFactory.h"

namespace {

// The hues the numbers take in turn: the registry's second colour list, or the list the registry
// starts with while it has none.
rt::Value Hues() {
    const rt::Value& listed = UI::OWColors2;
    // An empty list must not get through, as the constructor takes an index modulo the list's
    // length.
    return listed.isArray() && listed.asArray().size() > 0 ? listed : UIColours::Colors2();
}

}  // namespace

OGDigitsPanel::OGDigitsPanel(const rt::Value& itemList, RemovalEffect effect, double width, double height)
    : iWidth(width), iHeight(height) {
    const int count = static_cast<int>(itemList.asArray().size());
    // With no items the column count would be 0 and the row formula would divide by it.
    if (count == 0) return;
    // Seven items in 180 by 140 give 3 columns and 3 rows, steps of 45 and 35, and a font size of
    // 33.
    iColumns = static_cast<int>(std::ceil(std::sqrt(count)));
    iRows = (count + iColumns - 1) / iColumns;
    iColumnStep = static_cast<int>(iWidth / (iColumns + 1));
    iRowStep = static_cast<int>(iHeight / (iRows + 1));
    iFontSize = std::min(iColumnStep, iRowStep) - 2;
    const rt::Value hues = Hues();
    const std::size_t hueCount = hues.asArray().size();
    for (int i = 0; i < count; ++i) {
        auto digit =
            std::make_shared<OGDigit>(itemList[i][0].toInt(), iFontSize, hues[i % hueCount].toString());
        // In that grid item 4 stands in the second column and second row, at (90, 70).
        digit->Pos((i % iColumns + 1) * iColumnStep, (i / iColumns + 1) * iRowStep);
        addChild(digit);
        iDigits.push_back(std::move(digit));
    }
    if (effect == RemovalEffect::On) AddPops(itemList);
}

// The pops are drawn now, before play; their layer lies above the numbers.
void OGDigitsPanel::AddPops(const rt::Value& itemList) {
    std::vector<std::string> numbers;
    for (const rt::Value& row : itemList.asArray().items) numbers.push_back(row[0].toString());
    CPrototypeFactory::_createDigitParticleBitmaps(CPrototypeFactory::LEVEL_COLOURS, numbers);
    iPops = std::make_shared<CParticleContainer>();
    addChild(iPops);
}

void OGDigitsPanel::RemoveDigit(int index) {
    if (index < 0 || index >= static_cast<int>(iDigits.size()) || !iDigits[index]) return;
    if (iPops) {
        const OGDigit& digit = *iDigits[index];
        for (int pop = 0; pop < REMOVAL_POPS; ++pop)
            iPops->addSimpleDigitParticle(std::to_string(digit.iValue), pop, digit.prX(), digit.prY(),
                                          pop % 2 == 0 ? 1 : -1);
    }
    iDigits[index]->Free();
    removeChild(iDigits[index].get());
    iDigits[index].reset();
}

void OGDigitsPanel::Free() {
    // The slots stay, now null, so a later RemoveDigit returns early and Digit gives null instead
    // of throwing.
    for (auto& digit : iDigits) digit.reset();
    iPops.reset();  // a child, freed with the others
    OSprite::Free();
}
