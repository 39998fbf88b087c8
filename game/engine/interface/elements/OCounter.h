#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OTab.h"

// Shows a non-negative whole number with a row of digit tabs (page 0 blank, pages 1 to 10 the digits
// 0 to 9). The number is clamped to what the digits can show, 10^n - 1 for n tabs, and the digits in
// use are packed to the left and centred as a whole in the counter's box, each centred vertically;
// the tabs stay where their rows put them, only their current pages move. An optional leading group
// with a separator shows a second number before the main one. A new counter shows nothing until its
// first value is set.
class OCounter : public OIObject {
public:
    using Group = std::vector<std::shared_ptr<OTab>>;

    // Fades of 6 steps for show, hide, activate and deactivate.
    static const rt::Value& iDefAnimators();

    OCounter(rt::Value digits, double width, double height, rt::Value aParams = nullptr);

    void Init() override;
    void Free() override;
    int prValue() const { return iValue; }
    void prValue(int value);
    int prValue0() const { return iValue0; }
    void prValue0(int value);

    // Filled by the rows named "iDigits" and "iDigits0", left to right by index, and "iSeparator".
    Group iDigits;
    Group iDigits0;
    std::shared_ptr<OIObject> iSeparator;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    // Sets the number of one group, clamped to what its tabs can show, and redraws unless freed.
    void SetValue(int& field, int value, const Group& group);
    static int Clamped(int value, const Group& group);
    void Draw();
    void ShowDigits(const Group& group, const std::string& digits) const;
    // Places the group's shown digits from x on and returns the x after them.
    double PlaceDigits(const Group& group, double x) const;

    double iWidth;
    double iHeight;
    int iValue0 = 0;
    int iValue = 0;
    bool freed_ = false;
};
