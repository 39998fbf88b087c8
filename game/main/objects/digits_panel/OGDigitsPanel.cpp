#include "main/objects/digits_panel/OGDigitsPanel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The hue of the number at that index: the numbers take the 33 hue names "330" to "0" in steps of
// 30, three times over, in turn, so the eleven names repeat.
std::string_view hueOf(int index) {
    static constexpr std::string_view hues[] = {"330", "270", "240", "210", "180", "150",
                                                "120", "90",  "60",  "30",  "0"};
    return hues[index % std::size(hues)];
}

}  // namespace

OGDigitsPanel::OGDigitsPanel(const rt::Value& itemList, double width, double height)
    : iWidth(width), iHeight(height) {
    const int count = static_cast<int>(itemList.asArray().size());
    if (count == 0) return;
    iColumns = static_cast<int>(std::ceil(std::sqrt(count)));
    iRows = (count + iColumns - 1) / iColumns;
    iColumnStep = static_cast<int>(iWidth / (iColumns + 1));
    iRowStep = static_cast<int>(iHeight / (iRows + 1));
    iFontSize = std::min(iColumnStep, iRowStep) - 2;
    for (int i = 0; i < count; ++i) {
        auto digit = std::make_shared<OGDigit>(itemList[i][0].toInt(), iFontSize, std::string(hueOf(i)));
        digit->Pos((i % iColumns + 1) * iColumnStep, (i / iColumns + 1) * iRowStep);
        addChild(digit);
        iDigits.push_back(std::move(digit));
    }
}

void OGDigitsPanel::RemoveDigit(int index) {
    if (index < 0 || index >= static_cast<int>(iDigits.size()) || !iDigits[index]) return;
    iDigits[index]->Free();
    removeChild(iDigits[index].get());
    iDigits[index].reset();
}

void OGDigitsPanel::Free() {
    for (auto& digit : iDigits) digit.reset();
    OSprite::Free();
}
