#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "main/util/buttons/OBaseButton.h"
#include "main/util/buttons/TextVerticalAligner.h"
#include "rt/TextFormat.h"

// An art-clip button with a caption: the clip's text field "iCaption", which keeps its format and
// its vertical place as built when the caption changes.
class OBaseTextButton : public OBaseButton {
public:
    explicit OBaseTextButton(std::shared_ptr<rt::Sprite> clip);

    std::string Caption() const { return iCaption->text(); }
    void Caption(std::string_view text);

private:
    std::shared_ptr<rt::TextField> iCaption;
    rt::TextFormat iTextFormat;
    TextVerticalAligner iTextAligner;
};
