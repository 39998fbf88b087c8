#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OListBoxElement.h"
#include "rt/Point.h"

// A window onto a list of values in a fixed number of slots. Each shown value gets an element made
// anew from the element spec (one mutable template into which the fill function writes the value just
// before the spec's maker builds it; the maker returns an OListBoxElement). The previous and next
// arrows (rows named "iUp" and "iDown", both needed) scroll the window by one value, or by a whole
// window with page scrolling.
//
// In selection mode one value is current and its element stays pressed; without it, elements take no
// touches and the current value follows the first one shown. With cycling the arrows wrap around
// and show exactly while there are more values than slots; without it an arrow shows exactly while
// more values lie that way. Every press inside reaches the parent with the list box as the sender,
// also when it changed nothing. Every change of the values, the current or first shown value, the
// selection or the cycling rebuilds all elements.
class OListBox : public OIObject {
public:
    // Writes a value into the element spec.
    using FillFunction = std::function<void(const rt::Value& spec, const rt::Value& value)>;

    // Fades of 6 steps for show, hide, activate and deactivate; roll over dims the first row's object
    // (the frame, or a slider's caption) to 0.6 and roll out restores it, in 6 steps.
    static const rt::Value& iDefAnimators();

    OListBox(rt::Value rows, rt::Value elementSpec, FillFunction fill, std::vector<rt::Point> slots,
             rt::Value values = nullptr, rt::Value aParams = nullptr);

    void Init() override;
    void Free() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;

    const rt::Value& prLBParams() const { return iLBParams; }
    // New values: the first is current and shown first.
    void prLBParams(rt::Value values);
    // The current value; undefined without values.
    rt::Value prCurrentLBParam() const;
    int prCurrentInd() const { return iECurInd; }
    // Selects the value at that index. An index outside the values keeps the list as it is (a trace line).
    void prCurrentInd(int index);
    bool prSelection() const { return iSelection; }
    void prSelection(bool on);
    bool prCycling() const { return iCycling; }
    void prCycling(bool on);
    bool prPageScrool() const { return iPageScrool; }
    void prPageScrool(bool on) { iPageScrool = on; }
    // Makes the first value equal to `value` current (index 0 when none is) and opens the window at
    // it, or at the last full window when it would run past the end. Given values replace the list
    // first. An empty value (null, false, 0, "") without values empties the list box.
    void SetCurrentElement(const rt::Value& value, const rt::Value& values = rt::Value());
    // The index of the value shown in the first slot.
    int firstShown() const { return iEShowInd; }

    std::shared_ptr<OButton> iUp;
    std::shared_ptr<OButton> iDown;
    // The elements shown, by slot.
    std::vector<std::shared_ptr<OListBoxElement>> iElements;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;
    void InitElements();
    void FreeElements();
    // Makes the given element's value current and unpresses every other element.
    void UnpressElements(const OListBoxElement& element);
    // Moves the first shown by delta within the rules of cycling; whether it moved.
    bool SkipElements(int delta);

private:
    int ValueCount() const { return iLBParams.isArray() ? static_cast<int>(iLBParams.asArray().size()) : 0; }
    std::shared_ptr<OListBoxElement> MakeElement(const rt::Value& value) const;
    void UpdateArrows();

    rt::Value iEGen;
    FillFunction iEGenP;
    std::vector<rt::Point> iECoord;
    rt::Value iLBParams;
    int iECount;
    int iECurInd = 0;
    int iEShowInd = 0;
    bool iSelection = true;
    bool iCycling = false;
    bool iPageScrool = false;
};
