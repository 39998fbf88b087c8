#pragma once

#include <memory>
#include <string_view>

#include "rt/TextField.h"

// Keeps a text field's vertical place and height as built while its text changes: the field grows
// from its horizontal centre as built, and the text is centred vertically in the height it was
// built with.
class TextVerticalAligner {
public:
    // Records the field's y, height and horizontal centre, and lets it size itself to its text.
    explicit TextVerticalAligner(std::shared_ptr<rt::TextField> field);

    // Writes the text: the field returns to its y as built, takes the text about its centre, and
    // moves down by half of what the new height leaves of the height as built.
    void SetText(std::string_view text);

private:
    std::shared_ptr<rt::TextField> field_;
    double builtY_;
    double builtHeight_;
    double centreX_;
};
