#pragma once
// The root of the display tree. Only objects below a stage are "on stage".
//
// The host fixes the size at start; a zero size is valid and draws nothing. A host that learns the
// size later (or a test) sets it with resize, which sends the stage a "resize" event. The stage's own
// transform, alpha and visibility are not used. Keyboard focus: setFocus stores the object weakly
// and sends a FocusEvent "focusOut" to the old object and then "focusIn" to the new one;
// focus() is null once the object is gone or no longer on this stage. Objects off this stage cannot
// take the focus (a trace line; nothing changes).
#include <cstdint>
#include <memory>
#include <string_view>

#include "rt/DisplayObjectContainer.h"
#include "rt/FocusEvent.h"

namespace rt {

class Stage : public DisplayObjectContainer {
public:
    static constexpr std::string_view FOCUS_IN = FocusEvent::FOCUS_IN;
    static constexpr std::string_view FOCUS_OUT = FocusEvent::FOCUS_OUT;

    // Negative sizes become 0 with a trace line.
    Stage(int width, int height);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Negative sizes become 0 with a trace line; an unchanged size sends nothing.
    void resize(int width, int height);
    std::uint32_t color() const { return color_; }  // 0xRRGGBB, opaque background
    void setColor(std::uint32_t rgb) { change(color_, rgb & 0xFFFFFF); }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);

    std::shared_ptr<DisplayObject> focus() const;
    void setFocus(const std::shared_ptr<DisplayObject>& object);

private:
    int width_;
    int height_;
    std::uint32_t color_ = 0xFFFFFF;
    double frameRate_ = 60;
    std::weak_ptr<DisplayObject> focus_;
};

}  // namespace rt
