/*
 * Finds the caption inside the clip while the button is being constructed, so a clip without one
 * throws instead of yielding a button.
 */
#include "main/util/buttons/OBaseTextButton.h"

#include <stdexcept>

namespace {

std::shared_ptr<rt::TextField> CaptionOf(const rt::Sprite& clip) {
    auto caption = std::dynamic_pointer_cast<rt::TextField>(clip.getChildByName("iCaption"));
    if (!caption) throw std::logic_error("a text button's clip has no text field \"iCaption\"");
    return caption;
}

}  // namespace

OBaseTextButton::OBaseTextButton(std::shared_ptr<rt::Sprite> clip)
    : OBaseButton(clip), iCaption(CaptionOf(*clip)), iTextFormat(iCaption->getTextFormat()), iTextAligner(iCaption) {}

void OBaseTextButton::Caption(std::string_view text) {
    iTextAligner.SetText(text);
    // The saved format goes on after the text because it applies to characters already present.
    iCaption->setTextFormat(iTextFormat);
}
