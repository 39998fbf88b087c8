#pragma once
// A grid of the numbers still to find in a level, one per row of its item list, in list order from
// the top left, row by row, the k-th in hue k of UI::OWColors2 (modulo its length). A found number
// leaves the grid and the others keep their places; a number hidden twice has two rows and so shows
// twice.
#include <memory>
#include <vector>

#include "engine/display/OSprite.h"
#include "main/objects/digits_panel/OGDigit.h"
#include "rt/Value.h"

class OGDigitsPanel : public OSprite {
public:
    // itemList: rows of [number, instance name]; width and height of the grid in design units.
    explicit OGDigitsPanel(const rt::Value& itemList, double width = 180, double height = 140);

    // The number of that list row leaves the grid; an index outside the list or already removed
    // changes nothing.
    void RemoveDigit(int index);
    // Removes and frees every number.
    void Free() override;

    int Columns() const { return iColumns; }
    int Rows() const { return iRows; }
    double FontSize() const { return iFontSize; }
    // The number of that list row, or null once it has left the grid.
    const std::shared_ptr<OGDigit>& Digit(int index) const { return iDigits.at(index); }

private:
    std::vector<std::shared_ptr<OGDigit>> iDigits;
    double iWidth, iHeight;
    int iColumns = 0, iRows = 0;
    int iColumnStep = 0, iRowStep = 0;
    double iFontSize = 0;
};
