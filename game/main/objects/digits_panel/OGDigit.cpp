#include "main/objects/digits_panel/OGDigit.h"

#include "GL.h"
#include "engine/display/ElementRow.h"

OGDigit::OGDigit(int value, double fontSize, std::string colour)
    : iValue(value), iFontSize(fontSize), iColour(std::move(colour)) {
    const double half = fontSize / 2;
    addChild(ElementRow::Build(rt::Value::array(
        {GL::Header(), fontSize, fontSize, iColour, value, -half, -half, nullptr, 0, true})));
}
