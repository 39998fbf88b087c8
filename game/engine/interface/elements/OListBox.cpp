/*
 * Shows a window of a value list as elements built per slot, driven by two indexes: the current
 * value and the first value shown. Scrolling, new values and changed settings update these indexes
 * or flags, then InitElements frees the old elements, builds new ones and updates the arrows. A
 * press on an element only moves the selection mark, without a rebuild. Presses end by notifying
 * the parent.
 */
#include "engine/interface/elements/OListBox.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "engine/interface/elements/ChildFade.h"
#include "engine/interface/elements/NotifyParent.h"
#include "rt/Trace.h"

namespace {

constexpr int FIRST_ROW = 0;

// An arrow that was never bound matches no sender, so OnPress needs no null check of its own.
bool IsSender(const rt::Value& sender, const std::shared_ptr<OButton>& control) {
    return control && sender.isDisplay() && sender.asDisplay() == control;
}

// Hides an arrow that shows, ending its press first so that the unpress plays before the hide.
void HideArrow(OButton& arrow) {
    if (!arrow.prVisible()) return;
    if (arrow.prPress()) arrow.prPress(false);
    arrow.prVisible(false);
}

// UpdateArrows runs after each rebuild that shows values, so the check keeps a showing arrow from
// being told to show again.
void ShowArrow(OButton& arrow) {
    if (!arrow.prVisible()) arrow.prVisible(true);
}

}  // namespace

const rt::Value& OListBox::iDefAnimators() {
    static const rt::Value set = [] {
        using M = OAnimatorManager;
        rt::Value slots = OInterface::FadeAnimators(6);
        auto& items = slots.asArray();
        items.set(M::anRoolOver, ChildFade({FIRST_ROW}, -1, 0.6, 6));
        items.set(M::anRoolOut, ChildFade({FIRST_ROW}, -1, 1, 6));
        return slots;
    }();
    return set;
}

// The slot count is read from the member iECoord, which is declared before iECount and so already
// filled; the parameter has been moved from by then.
OListBox::OListBox(rt::Value rows, rt::Value elementSpec, FillFunction fill, std::vector<rt::Point> slots,
                   rt::Value values, rt::Value aParams)
    : OIObject(std::move(rows), aParams.isNullish() ? iDefAnimators() : std::move(aParams)),
      iEGen(std::move(elementSpec)),
      iEGenP(std::move(fill)),
      iECoord(std::move(slots)),
      iLBParams(std::move(values)),
      iECount(static_cast<int>(iECoord.size())) {}

// Emptying iElements before the build leaves InitElements no old element to remove or free.
void OListBox::Init() {
    OIObject::Init();
    iElements.clear();
    InitElements();
}

void OListBox::Free() {
    iUp.reset();
    iDown.reset();
    iElements.clear();
    OIObject::Free();
}

bool OListBox::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OListBox> fields{{"iUp", &OListBox::iUp}, {"iDown", &OListBox::iDown}};
    return fields.Bind(*this, name, index, element) || OIObject::BindField(name, index, element);
}

void OListBox::OnPress(rt::Event* event, const rt::Value& sender) {
    int step = iPageScrool ? iECount : 1;
    if (sender.isDisplay()) {
        if (auto* element = dynamic_cast<OListBoxElement*>(sender.asDisplay().get())) UnpressElements(*element);
    }
    if (IsSender(sender, iUp) && SkipElements(-step)) InitElements();
    if (IsSender(sender, iDown) && SkipElements(step)) InitElements();
    NotifyParent(*this, event);
}

void OListBox::prLBParams(rt::Value values) {
    iLBParams = std::move(values);
    iECurInd = 0;
    iEShowInd = 0;
    InitElements();
}

rt::Value OListBox::prCurrentLBParam() const { return ValueCount() > 0 ? iLBParams[iECurInd] : rt::Value(); }

void OListBox::prCurrentInd(int index) {
    if (ValueCount() == 0) return;
    if (index < 0 || index >= ValueCount()) {
        rt::trace("OListBox: no value at index " + std::to_string(index) + " of " + std::to_string(ValueCount()));
        return;
    }
    SetCurrentElement(iLBParams[index]);
}

void OListBox::prSelection(bool on) {
    iSelection = on;
    InitElements();
}

void OListBox::prCycling(bool on) {
    iCycling = on;
    InitElements();
}

void OListBox::SetCurrentElement(const rt::Value& value, const rt::Value& values) {
    if (!value.toBoolean() && values.isNullish()) {
        FreeElements();
        iLBParams = nullptr;
        iECurInd = 0;
        iEShowInd = 0;
        return;
    }
    if (!values.isNullish()) iLBParams = values;
    if (ValueCount() == 0) {
        // An empty new list shows nothing: the elements of the old one go.
        iECurInd = 0;
        iEShowInd = 0;
        FreeElements();
        return;
    }
    const auto& items = iLBParams.asArray().items;
    auto found = std::find(items.begin(), items.end(), value);
    iECurInd = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    iEShowInd = iECurInd;
    // With 10 values and 3 slots, a value at index 8 opens the window at 7, so that 7, 8 and 9
    // fill it. With only 2 values the start would be -1, which max raises to 0.
    if (iEShowInd + iECount >= ValueCount()) iEShowInd = std::max(ValueCount() - iECount, 0);
    InitElements();
}

void OListBox::InitElements() {
    FreeElements();
    if (ValueCount() == 0) return;
    int end = std::min(iEShowInd + iECount, ValueCount());
    // When fewer values than slots remain, the last slots stay null, which is why the loops over
    // iElements check for null.
    iElements.resize(iECount);
    for (int i = iEShowInd, slot = 0; i < end; ++i, ++slot) {
        auto element = MakeElement(iLBParams[i]);
        element->Pos(OGlobal::ScaleFloor(iECoord[slot].x), OGlobal::ScaleFloor(iECoord[slot].y));
        element->setMouseEnabled(iSelection);
        addChild(element);
        // After scrolling, the current value may lie outside the window; then no element is
        // pressed until a rebuild shows that value again.
        if (i == iECurInd && iSelection) element->prPress(true);
        iElements[slot] = std::move(element);
    }
    UpdateArrows();
}

std::shared_ptr<OListBoxElement> OListBox::MakeElement(const rt::Value& value) const {
    // Every element is built from this one spec, so the fill must come directly before the build
    // for each value.
    iEGenP(iEGen, value);
    auto element = std::dynamic_pointer_cast<OListBoxElement>(ElementRow::Build(iEGen));
    if (!element) throw std::logic_error("a list box's element spec " + iEGen.describe() + " built no list element");
    return element;
}

void OListBox::FreeElements() {
    for (auto& element : iElements) {
        if (!element) continue;
        removeChild(element.get());
        element->Free();
        element.reset();
    }
}

void OListBox::UpdateArrows() {
    if (!iUp || !iDown) return;
    if (iCycling) {
        bool show = ValueCount() > iECount;
        for (OButton* arrow : {iUp.get(), iDown.get()}) {
            if (arrow->prVisible() != show) arrow->prVisible(show);
        }
        return;
    }
    if (iEShowInd == 0) {
        HideArrow(*iUp);
    } else {
        ShowArrow(*iUp);
    }
    if (iEShowInd + iECount >= ValueCount()) {
        HideArrow(*iDown);
    } else {
        ShowArrow(*iDown);
    }
}

void OListBox::UnpressElements(const OListBoxElement& element) {
    for (int slot = 0; slot < static_cast<int>(iElements.size()); ++slot) {
        const auto& shown = iElements[slot];
        if (!shown) continue;
        if (shown.get() == &element) {
            // Slots count from the first value shown: slot 2 of a window opened at 5 makes index 7
            // current.
            iECurInd = iEShowInd + slot;
        } else if (shown->prPress()) {
            shown->prPress(false);
        }
    }
}

bool OListBox::SkipElements(int delta) {
    int count = ValueCount();
    if (count == 0) return false;
    int next = iEShowInd + delta;
    // Take 10 values and 3 slots. Without cycling the start stops at 7. With cycling, a step from
    // 6 gives 7, which becomes -3 here and 7 again below; a step from 9 gives 10, which becomes 0.
    // A cycling window can thus open at 8 or 9 with slots left empty.
    if (next + iECount >= count) next = iCycling ? next - count : count - iECount;
    // This must follow the end check: without cycling, 2 values in 3 slots can give -1 there,
    // raised to 0 here. With cycling, one step back from 0 in 10 values gives 9.
    if (next < 0) next = iCycling ? count + next : 0;
    if (next == iEShowInd) return false;
    iEShowInd = next;
    if (!iSelection) iECurInd = next;
    return true;
}
