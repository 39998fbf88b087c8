/*
 * Shows two non-negative numbers, with an optional separator between them, as rows of digit tabs.
 * Setting either value clamps it to what its tabs can show and then draws both: ShowDigits picks
 * the pages, the widths are summed, and PlaceDigits lays the parts out from left to right, centred
 * in iWidth by iHeight. BindField fills the tab groups from the named rows, and Free empties them
 * and stops further drawing.
 */
#include "engine/interface/elements/OCounter.h"

#include <algorithm>
#include <cstdint>

#include "engine/display/ElementRow.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/OInterface.h"

namespace {

constexpr int BLANK_PAGE = 0;
// Page of the digit character c: "0" is page 1, "9" page 10.
int PageOf(char c) { return c - '0' + 1; }

// The width of the group's first `count` tabs, as far as it has them.
double WidthOfFirst(const OCounter::Group& group, std::size_t count) {
    double width = 0;
    // A number can have more digits than there are tabs, as when an empty group still holds 0.
    for (std::size_t i = 0; i < std::min(count, group.size()); ++i) width += group[i]->prWidth();
    return width;
}

}  // namespace

const rt::Value& OCounter::iDefAnimators() {
    static const rt::Value set = OInterface::FadeAnimators(6);
    return set;
}

const rt::Value& OInterface::OCounterMake() {
    static const rt::Value maker = ElementRow::Maker(
        [](const rt::Value& row) { return New<OCounter>(row[1], row[2].toNumber(), row[3].toNumber(), row[4]); });
    return maker;
}

OCounter::OCounter(rt::Value digits, double width, double height, rt::Value aParams)
    : OIObject(std::move(digits), aParams.isNullish() ? iDefAnimators() : std::move(aParams)),
      iWidth(width),
      iHeight(height) {}

void OCounter::Init() {
    // Empties the groups before the base builds the rows, so a rebuild does not add to old tabs.
    iDigits.clear();
    iDigits0.clear();
    OIObject::Init();
}

void OCounter::Free() {
    iDigits.clear();
    iDigits0.clear();
    iSeparator.reset();
    freed_ = true;
    OIObject::Free();
}

bool OCounter::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OCounter> fields{
        {"iDigits", &OCounter::iDigits}, {"iDigits0", &OCounter::iDigits0}, {"iSeparator", &OCounter::iSeparator}};
    return fields.Bind(*this, name, index, element) || OIObject::BindField(name, index, element);
}

void OCounter::prValue(int value) { SetValue(iValue, value, iDigits); }

void OCounter::prValue0(int value) { SetValue(iValue0, value, iDigits0); }

void OCounter::SetValue(int& field, int value, const Group& group) {
    field = std::max(value, 0);
    // The groups are empty after Free, and clamping would turn every value into 0.
    if (freed_) return;
    field = Clamped(field, group);
    Draw();
}

int OCounter::Clamped(int value, const Group& group) {
    // 10^n, computed only as far as it matters: once it exceeds the value, the value fits.
    std::int64_t largest = 1;
    // With two tabs, 250 takes largest to 100 and becomes 99; 7 stops at 10 and stays 7. Ten
    // digits need 64 bits.
    for (std::size_t i = 0; i < group.size() && largest <= value; ++i) largest *= 10;
    return static_cast<int>(std::min<std::int64_t>(value, largest - 1));
}

void OCounter::Draw() {
    std::string digits0 = std::to_string(iValue0), digits = std::to_string(iValue);
    // Pages must be set first, since PlaceDigits skips tabs by their page.
    ShowDigits(iDigits0, digits0);
    ShowDigits(iDigits, digits);
    double total = WidthOfFirst(iDigits0, digits0.size()) + (iSeparator ? iSeparator->prWidth() : 0) +
                   WidthOfFirst(iDigits, digits.size());
    // With iWidth 200 and a total of 120, the row starts at 40.
    double x = PlaceDigits(iDigits0, (iWidth - total) / 2);
    if (iSeparator) {
        iSeparator->Pos(x, (iHeight - iSeparator->prHeight()) / 2);
        x += iSeparator->prWidth();
    }
    PlaceDigits(iDigits, x);
}

void OCounter::ShowDigits(const Group& group, const std::string& digits) const {
    for (std::size_t i = 0; i < group.size(); ++i) {
        OTab& tab = *group[i];
        tab.prAnimationEnabled(prAnimationEnabled());
        if (i < digits.size()) {
            tab.prValue(PageOf(digits[i]));
        } else if (tab.prValue() != BLANK_PAGE) {
            tab.prValue(BLANK_PAGE);
        }
    }
}

double OCounter::PlaceDigits(const Group& group, double x) const {
    for (const auto& tab : group) {
        // Digits fill the first tabs: 42 in four tabs leaves the last two blank, and they take no
        // room.
        if (tab->prValue() == BLANK_PAGE) continue;
        tab->PosValue(x, (iHeight - tab->prHeight()) / 2);
        x += tab->prWidth();
    }
    return x;
}
