#pragma once
// A grid of the numbers still to find in a level, one per row of its item list, in list order from
// the top left, row by row, the k-th in hue k of UI::OWColors2 (modulo its length). A found number
// leaves the grid and the others keep their places; a number hidden twice has two rows and so shows
// twice.
//
// With the removal effect on, a removed number also bursts into four number pops, two rising and two
// falling, in the first four colours of the level's pops.
#include <memory>
#include <vector>

#include "engine/display/OSprite.h"
#include "main/objects/digits_panel/OGDigit.h"
#include "main/objects/particle/CParticleContainer.h"
#include "rt/Value.h"

class OGDigitsPanel : public OSprite {
public:
    enum class RemovalEffect { Off, On };
    static constexpr int REMOVAL_POPS = 4;

    // itemList: rows of [number, instance name]; width and height of the grid in design units.
    OGDigitsPanel(const rt::Value& itemList, RemovalEffect effect, double width = 180, double height = 140);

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
    // The pops of the removal effect; null with the effect off.
    const std::shared_ptr<CParticleContainer>& Pops() const { return iPops; }

private:
    void AddPops(const rt::Value& itemList);

    std::vector<std::shared_ptr<OGDigit>> iDigits;
    std::shared_ptr<CParticleContainer> iPops;
    double iWidth, iHeight;
    int iColumns = 0, iRows = 0;
    int iColumnStep = 0, iRowStep = 0;
    double iFontSize = 0;
};
