/*
 * Builds the button from a hit area and two layers that take no input, then drives it as a small
 * state machine. Init fills the layers with three images, indexed by the STATE_ constants, and
 * setState shows one of them. A touch-down starts a timer that ends in FirePress; flag_down marks
 * that wait and makes setState record other states without drawing them. FirePress, CancelPress
 * and OnMouseDown must keep flag_down and iID_TimeOut in step.
 */
#include "main/objects/SButtonBitmap.h"

#include "GL.h"
#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "rt/Bitmap.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Sprite.h"

namespace {

constexpr const char* IMAGE_FILTER = "text 60";
constexpr double FRAME_CORNER = 16;
constexpr double FRAME_BORDER = 3;
// A gel button's art is fitted into this share of its box and centred by what it draws, glow included,
// so that it sits inside the frame. (A fixed inset of a fifth of the layer's size pushed the art over
// the frame's lower right edge.)
constexpr double GEL_ART_SHARE = 0.75;
// The caption's highlight: every colour channel times 1.5 plus 1.5, alpha unchanged.
constexpr rt::ColorMatrixFilter::Matrix HIGHLIGHT = {
    1.5, 0,   0,   0, 1.5,  // red
    0,   1.5, 0,   0, 1.5,  // green
    0,   0,   1.5, 0, 1.5,  // blue
    0,   0,   0,   1, 0,    // alpha
};

// The rectangle is given in scaled units: a 100 by 40 button at scale 2 gets a hit area of 200 by
// 80.
rt::Value HitRow(double width, double height) {
    double scale = OGlobal::Scale();
    rt::Value rect = rt::Value::array({ODisplay::SpriteRect(), width * scale, height * scale});
    return rt::Value::array({OSprite::Make(), rt::Value::array({rect}), 0, 0, "iHit", 0, false});
}

// Input is off for the layer and for its children, so the images drawn in it cannot take touches
// meant for the hit area.
std::shared_ptr<OSprite> InputlessLayer() {
    auto layer = std::make_shared<OSprite>();
    layer->setMouseEnabled(false);
    layer->setMouseChildren(false);
    return layer;
}

}  // namespace

// The base is constructed before the members, so HitRow takes the parameters; iWidth and iHeight
// are not set yet at that point. The order of iImages must match STATE_OUT, STATE_OVER and
// STATE_DOWN.
SButtonBitmap::SButtonBitmap(double width, double height, rt::Value outImage, rt::Value overImage, rt::Value downImage,
                             std::string caption, double captionSize, std::string colour, bool gel, bool frame)
    : OButton(rt::Value::array({HitRow(width, height)}), OAnimatorManager::iNullAnimators()),
      iWidth(width),
      iHeight(height),
      iImages{std::move(outImage), std::move(overImage), std::move(downImage)},
      iCaption(std::move(caption)),
      iCaptionSize(captionSize),
      iColor(std::move(colour)),
      iGel(gel),
      iFrame(frame) {}

void SButtonBitmap::Init() {
    OButton::Init();
    iLayerFrame = InputlessLayer();
    iLayerButton = InputlessLayer();
    // The frame layer is added first so that it lies beneath the images.
    addChild(iLayerFrame);
    addChild(iLayerButton);
    flag_down = false;
    iID_TimeOut = 0;
    if (iGel) {
        MakeGelImages();
    } else {
        MakeImages();
    }
    // Has to follow the image building: until this call none of the three images has been hidden.
    setState(STATE_OUT);
    if (!iCaption.empty()) AddCaption();
}

void SButtonBitmap::MakeGelImages() {
    for (int i = 0; i < 3; ++i) {
        // The out art is used on each pass, but three entries are still needed because setState
        // picks an image by its index.
        rt::Value art = rt::Value::array({ODisplay::SpriteLib(), ODisplay::ArtObject(iImages[STATE_OUT])});
        auto image = ElementRow::Build(rt::Value::array({ODisplay::OBitmapSpriteFillRect(), iWidth * GEL_ART_SHARE,
                                                         iHeight * GEL_ART_SHARE, art, "GEL",
                                                         iColor, IMAGE_FILTER, 1, 0, 0, nullptr, 0, true}));
        iLayerButton->addChild(image);
        iListImage.push_back(std::move(image));
    }
    if (iFrame) {
        iLayerFrame->addChild(ElementRow::Build(
            rt::Value::array({ODisplay::OBitmapRoundFrame(), iWidth, iHeight, FRAME_CORNER, FRAME_BORDER, "GEL", iColor,
                              "border", 1, iColor, "spanel ns", 1, 0, 0, nullptr, 0, true})));
    }
    // The bounds are in scaled units and Pos takes design units, hence the division. For a width
    // of 120 at scale 2, art drawn from x = -10 with width 200 has its centre at 90, or 45 design
    // units, so the layer moves to 60 - 45 = 15. The caption is added later and so does not affect
    // this centre.
    rt::Rectangle drawn = iLayerButton->getBounds(iLayerButton.get());
    double scale = OGlobal::Scale();
    iLayerButton->Pos(iWidth / 2 - (drawn.x + drawn.width / 2) / scale,
                      iHeight / 2 - (drawn.y + drawn.height / 2) / scale);
    iLayerFrame->Pos(0, 0);
}

void SButtonBitmap::MakeImages() {
    for (const rt::Value& image : iImages) {
        auto made = makeImage(image, iWidth, iHeight);
        iLayerButton->addChild(made);
        iListImage.push_back(std::move(made));
    }
}

std::shared_ptr<rt::DisplayObject> SButtonBitmap::makeImage(const rt::Value& image, double width, double height) const {
    auto made = ODisplay::ArtObject(image);
    made->setWidth(width * OGlobal::Scale());
    made->setHeight(height * OGlobal::Scale());
    // The art is stretched to the button's size, and smoothing keeps a scaled bitmap from looking
    // jagged.
    if (auto* bitmap = dynamic_cast<rt::Bitmap*>(made.get())) bitmap->setSmoothing(true);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(made.get())) {
        container->setMouseEnabled(false);
        container->setMouseChildren(false);
        if (auto* sprite = dynamic_cast<rt::Sprite*>(container)) sprite->setButtonMode(false);
    }
    return made;
}

void SButtonBitmap::AddCaption() {
    rt::Value row =
        rt::Value::array({GL::Header(), iWidth, iCaptionSize, iColor, iCaption, 0, 0, nullptr, 0, true});
    iImgText = std::dynamic_pointer_cast<OBitmap>(ElementRow::Build(row));
    // Centres the caption by its font size: height 60 and size 20 put its top at 20.
    iImgText->prY(iHeight / 2 - iCaptionSize / 2);
    iLayerButton->addChild(iImgText);
    // Made only along with a caption; the places that apply it test iImgText first, so a null
    // filter is never set.
    iFilterOver = std::make_shared<rt::ColorMatrixFilter>(HIGHLIGHT);
}

void SButtonBitmap::Free() {
    // Goes first, so that no timer is left to fire on a button whose layers are gone.
    CancelPress();
    iListImage.clear();
    iLayerButton.reset();
    iLayerFrame.reset();
    iImgText.reset();
    OButton::Free();
}

void SButtonBitmap::OnRollOver(rt::Event& event) {
    OButton::OnRollOver(event);
    setState(STATE_OVER);
}

void SButtonBitmap::OnRollOut(rt::Event& event) {
    OButton::OnRollOut(event);
    setState(STATE_OUT);
}

void SButtonBitmap::OnMouseDown(rt::Event&) {
    setState(STATE_DOWN);
    // Drops an earlier pending press, so touches at 0 and 600 ms give a single press at 1600 ms.
    // The setState before it still draws while flag_down is set, because STATE_DOWN is exempt from
    // the block.
    CancelPress();
    // setState leaves the caption alone for STATE_DOWN, so the highlight is set here.
    if (iImgText) iImgText->setFilters({iFilterOver});
    flag_down = true;
    // The weak pointer keeps a waiting timer from prolonging the button's life; once locked, it
    // holds the button until FirePress returns, even if the press handler lets go of it.
    iID_TimeOut = rt::setTimeout(
        [weak = std::weak_ptr<SButtonBitmap>(sharedAs<SButtonBitmap>())] {
            if (auto button = weak.lock()) button->FirePress();
        },
        PRESS_DELAY_MS);
}

void SButtonBitmap::FirePress() {
    // Cleared before the press and the redraw: setState would otherwise refuse to draw, and a Free
    // called by the press handler would try to cancel a timer that has already fired.
    flag_down = false;
    iID_TimeOut = 0;
    if (TakesInput()) Press(nullptr);
    // Draws the state recorded during the wait. With no roll event since the touch that is still
    // STATE_DOWN, so the down image stays.
    setState(iStateButton);
}

void SButtonBitmap::CancelPress() {
    if (!flag_down) return;
    rt::clearTimeout(std::exchange(iID_TimeOut, 0));
    flag_down = false;
}

bool SButtonBitmap::TakesInput() const {
    if (!visible() || !mouseEnabled()) return false;
    // A container that is hidden or blocks its children's input cuts off everything below it, so
    // the walk goes up to the root.
    for (const rt::DisplayObjectContainer* above = parent(); above; above = above->parent()) {
        if (!above->visible() || !above->mouseChildren()) return false;
    }
    return true;
}

void SButtonBitmap::setState(int state) {
    // Recorded before the early return, so a roll-out 300 ms after a touch is remembered and drawn
    // at 1000 ms.
    iStateButton = state;
    if (flag_down && state != STATE_DOWN) return;
    for (std::size_t i = 0; i < iListImage.size(); ++i) iListImage[i]->setVisible(static_cast<int>(i) == state);
    if (!iImgText) return;
    if (state == STATE_OUT) iImgText->setFilters({});
    if (state == STATE_OVER) iImgText->setFilters({iFilterOver});
}

void SButtonBitmap::prVisible(bool visible) {
    OButton::prVisible(visible);
    // The layer is null before Init and after Free; then only the base call and the button's own
    // flag matter.
    if (iLayerButton) iLayerButton->setVisible(visible);
    if (visible && !this->visible()) setVisible(true);
}

void SButtonBitmap::OffsetText(double dx, double dy) {
    if (iImgText) iImgText->Move(dx, dy);
}
