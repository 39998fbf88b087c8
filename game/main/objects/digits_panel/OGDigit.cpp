#include "main/objects/digits_panel/OGDigit.h"

#include "GL.h"
#include "engine/display/ElementRow.h"
#include "engine/display/ODisplay.h"

namespace {

// The factor that brings the number's text within the square's width: at the square's own size two
// digits of the skin's font are wider than the square and run into their neighbours in the grid. The
// text keeps its size, and so its gel look, and is drawn smaller.
double FitFactor(double side, const std::string& text) {
    const auto box = ODisplay::TextRect(GL::Font(), side, GL::TextSpacing(side), text);
    return box && box->width > side ? side / box->width : 1;
}

}  // namespace

OGDigit::OGDigit(int value, double fontSize, std::string colour)
    : iValue(value), iFontSize(fontSize), iColour(std::move(colour)) {
    const double half = fontSize / 2;
    addChild(ElementRow::Build(rt::Value::array(
        {GL::Header(), fontSize, fontSize, iColour, value, -half, -half, nullptr, 0, true})));
    setScale(FitFactor(fontSize, std::to_string(value)));
}
