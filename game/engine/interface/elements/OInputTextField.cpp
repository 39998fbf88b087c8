/*
 * Builds an editable field from an element row and trims what is read from it. The constructor
 * sets the type, limits and format, then the text and the scaled box, and adds listeners for the
 * format and the focus. The two prText methods belong together: an empty text is stored as one
 * blank, which the reader strips again.
 */
#include "engine/interface/elements/OInputTextField.h"

#include "engine/interface/OInterface.h"

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"

const rt::Value& OInterface::OInputTextFieldMake() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        return std::make_shared<OInputTextField>(row[1].toNumber(), row[2].toNumber(), row[3], row[4].toNumber(),
                                                 row[5].toNumber(), row[6].toBoolean(), row[7], row[8].toString(),
                                                 row[9].toInt(), row[10].toNumber(), row[11].toNumber());
    });
    return maker;
}

OInputTextField::OInputTextField(double width, double height, const rt::Value& fontSource, double size, double spacing,
                                 bool border, const rt::Value& colour, std::string_view text, int maxChars, double x,
                                 double y) {
    double scale = OGlobal::Scale();
    setType(Type::Input);
    setAutoSize(AutoSize::None);
    setRestrict(std::string(CHARACTERS));
    setMaxChars(maxChars);
    prFormat(FormatFrom(fontSource, size * scale, spacing * scale, colour));
    prText(text);
    setWidth(width * scale);
    setHeight(height * scale);
    setX(x * scale);
    setY(y * scale);
    setBorder(border);
    addEventListener(rt::Stage::FOCUS_IN, [this](rt::Event& event) {
        // Ignores focus events whose target is another object.
        if (event.target() == this) ReapplyFormat();
    });
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
        // Off the display list there is no stage, and the press sets no focus.
        if (auto* on = stage()) on->setFocus(sharedAs<rt::DisplayObject>());
    });
}

std::string OInputTextField::prText() const {
    std::string content = text();
    auto first = content.find_first_not_of(' ');
    // Without this return, substr would get npos as its start and throw.
    if (first == std::string::npos) return "";
    // For "  ab " the start is 2 and the last non-blank is at 3, so the length is 2.
    return content.substr(first, content.find_last_not_of(' ') - first + 1);
}

void OInputTextField::prText(std::string_view text) { setText(text.empty() ? " " : text); }
