/*
 * Builds a field for HTML text from an element row and sets it up in one pass. The maker passes
 * row entries 1 to 10 to the constructor, which sets the format before the text and converts sizes
 * and position from design units.
 */
#include "engine/interface/elements/OHtmlTextField.h"

#include "engine/interface/OInterface.h"

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"

const rt::Value& OInterface::OHtmlTextFieldMake() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        // The row has no entry for the last argument, so fields made from rows are scaled.
        return std::make_shared<OHtmlTextField>(row[1].toNumber(), row[2].toNumber(), row[3], row[4].toNumber(),
                                                row[5].toNumber(), row[6].toBoolean(), row[7], row[8].toString(),
                                                row[9].toNumber(), row[10].toNumber());
    });
    return maker;
}

OHtmlTextField::OHtmlTextField(double width, double height, const rt::Value& fontSource, double size, double spacing,
                               bool border, const rt::Value& colour, std::string_view html, double x, double y,
                               bool scaled) {
    // At a scale of 2, a width of 100 becomes 200 pixels.
    double scale = scaled ? OGlobal::Scale() : 1;
    setType(Type::Dynamic);
    setAutoSize(AutoSize::None);
    setMultiline(true);
    setWordWrap(true);
    rt::TextFormat format = FormatFrom(fontSource, size * scale, spacing * scale, colour);
    format.align = rt::TextAlign::Left;
    prFormat(format);
    setHtmlText(html);
    setWidth(width * scale);
    setHeight(height * scale);
    setX(x * scale);
    setY(y * scale);
    setBorder(border);
}
