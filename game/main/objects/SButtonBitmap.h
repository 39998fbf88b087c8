#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/OBitmap.h"
#include "engine/display/OSprite.h"
#include "engine/interface/elements/OButton.h"
#include "rt/Timeout.h"
#include "rt/filters/ColorMatrixFilter.h"

// The image button of the main menu: one of three images for out, over and down, and an optional
// caption. Its press reaches the parent 1000 ms after touch-down with no event, whatever the finger
// does meanwhile; a second touch-down before then moves the press to 1000 ms after it. While a press
// is pending the down image stays and roll events only record the state drawn when the press fires.
// A pending press is cancelled when the button is freed, and dropped when the button no longer takes
// input at the moment it fires (its window has deactivated or hidden).
//
// Image mode shows the three art classes stretched to the button's size. Gel mode renders the out
// art three times, fitted into the button in the "GEL" look of its colour (the over and down classes
// are not used), optionally over a rounded gel frame.
//
// No trigger animates it. Showing it is immediate; hiding it hides the images and the caption and
// stops its input while the button itself stays displayed.
class SButtonBitmap : public OButton {
public:
    static constexpr int STATE_OUT = 0;
    static constexpr int STATE_OVER = 1;
    static constexpr int STATE_DOWN = 2;
    static constexpr std::int64_t PRESS_DELAY_MS = 1000;

    // Width and height in design units; the images are art classes; the caption is drawn by the
    // skin's header maker in the GEL colour.
    SButtonBitmap(double width, double height, rt::Value outImage, rt::Value overImage, rt::Value downImage,
                  std::string caption, double captionSize, std::string colour, bool gel = false, bool frame = false);

    void Init() override;
    void Free() override;
    void OnRollOver(rt::Event& event) override;
    void OnRollOut(rt::Event& event) override;
    void OnMouseDown(rt::Event& event) override;
    using OButton::prVisible;
    void prVisible(bool visible) override;
    // Moves the caption by (dx, dy) design units; nothing without a caption.
    void OffsetText(double dx, double dy);

    // The images of out, over and down.
    std::vector<std::shared_ptr<rt::DisplayObject>> iListImage;
    std::shared_ptr<OSprite> iLayerButton;
    std::shared_ptr<OSprite> iLayerFrame;
    std::shared_ptr<OBitmap> iImgText;

protected:
    void setState(int state);
    std::shared_ptr<rt::DisplayObject> makeImage(const rt::Value& image, double width, double height) const;

private:
    void MakeGelImages();
    void MakeImages();
    void AddCaption();
    void FirePress();
    void CancelPress();
    // Whether a touch could reach the button now: it and all its containers are shown and let input
    // through.
    bool TakesInput() const;

    double iWidth;
    double iHeight;
    rt::Value iImages[3];
    std::string iCaption;
    double iCaptionSize;
    std::string iColor;
    bool iGel;
    bool iFrame;
    std::shared_ptr<const rt::ColorMatrixFilter> iFilterOver;
    bool flag_down = false;
    rt::TimeoutId iID_TimeOut = 0;
    int iStateButton = STATE_OUT;
};
