#pragma once
// One number of a numbers panel: its value drawn in the skin's gel text, centred on the digit's
// position in a square of the font size, and drawn smaller where its text is wider than the square.
#include <string>

#include "engine/display/OSprite.h"

class OGDigit : public OSprite {
public:
    // colour: a colour or hue name of the gel look.
    OGDigit(int value, double fontSize, std::string colour);

    int iValue;
    double iFontSize;
    std::string iColour;
};
