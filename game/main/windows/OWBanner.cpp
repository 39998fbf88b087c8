/*
 * Covers the stage in black and offers two ways on, a close button and a delayed continue button,
 * which both end in PlayOn. Init lets the base class set the window up first, then draws the
 * cover, places the close button and draws its cross, and starts the timer that adds the continue
 * button. Positions are worked out in stage pixels and brought into the window's space by
 * FromStage. Free cancels the timer, so its callback cannot run on a window already freed.
 */
#include "main/windows/OWBanner.h"

#include "UI.h"
#include "Zorbinth.h"
#include "engine/core/OGlobal.h"
#include "engine/display/IDisplayObject.h"
#include "engine/interface/FieldTable.h"
#include "engine/utils/SStrings.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"

namespace {

constexpr double kBeyondEdge = 100;  // the cover reaches this far past the stage's left and top
constexpr double kCloseSide = 90;    // the layout's invisible button, whose hidden hit area has no bounds
constexpr double kCross = 20;
constexpr double kCrossLine = 4;
constexpr double kButtonWidth = 280;
constexpr double kButtonHeight = 40;
constexpr double kCaptionSize = 22;

}  // namespace

// A stage point in the window's space. The window is built before the root puts it in its window
// layer, whose origin is the viewport's corner, so it is worked out from there.
rt::Point OWBanner::FromStage(rt::Point point) const {
    const auto& viewport = OGlobal::ViewporRect();
    // With the viewport at x 40 and the window at 0, the stage's left edge becomes -40.
    return {point.x - viewport.x - x(), point.y - viewport.y - y()};
}

OWBanner::OWBanner() : OAlert(UI::OWBanner, std::nullopt) { showed = true; }

bool OWBanner::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWBanner> fields{{"iClose", &OWBanner::iClose}};
    // Names this class does not know fall through to the base class.
    return fields.Bind(*this, name, index, element) || OAlert::BindField(name, index, element);
}

void OWBanner::Init() {
    OAlert::Init();
    DrawCover();
    PlaceClose();
    DrawCross();
    iContinueTimeout = rt::setTimeout([this] { AddContinueButton(); }, CONTINUE_DELAY);
}

// Opaque black over the whole stage, drawn in the window's own space behind its rows.
void OWBanner::DrawCover() {
    const auto& stageRect = OGlobal::StageRect();
    auto cover = std::make_shared<rt::Sprite>();
    auto at = FromStage({-kBeyondEdge, -kBeyondEdge});
    cover->graphics().beginFill(0x000000);
    // The extra 100 makes up for the start at -100, so on a stage 1000 wide the cover is 1100 wide
    // and ends exactly at the right edge.
    cover->graphics().drawRect(at.x, at.y, stageRect.width + kBeyondEdge, stageRect.height + kBeyondEdge);
    cover->graphics().endFill();
    // Index 0 puts the cover beneath the children already there; added on top it would hide them.
    addChildAt(cover, 0);
}

// The close button goes to the top right corner of the visible stage.
void OWBanner::PlaceClose() {
    auto* button = dynamic_cast<IDisplayObject*>(iClose.get());
    // A layout that bound no close button leaves nothing to place, and the continue button still
    // works.
    if (!button) return;
    auto corner = FromStage({OGlobal::StageRect().width, 0});
    double scale = OGlobal::Scale();
    // The corner is in pixels and is divided by the scale before the button's side comes off: at
    // scale 2, a corner at 960 gives 480 - 90 = 390.
    button->Pos(corner.x / scale - kCloseSide, corner.y / scale);
}

void OWBanner::DrawCross() {
    auto* button = dynamic_cast<rt::Sprite*>(iClose.get());
    if (!button) return;
    double scale = OGlobal::Scale();
    double side = kCross * scale;
    // Centres the cross in the button's square: at scale 1 it starts (90 - 20) / 2 = 35 in from
    // the left and the top.
    double left = (kCloseSide * scale - side) / 2;
    double top = left;
    auto& pen = button->graphics();
    pen.lineStyle(kCrossLine * scale, 0xFFFFFF);
    pen.moveTo(left, top);
    pen.lineTo(left + side, top + side);
    pen.moveTo(left + side, top);
    pen.lineTo(left, top + side);
}

void OWBanner::AddContinueButton() {
    // The timer has fired, so Free has no pending one to cancel.
    iContinueTimeout = 0;
    double scale = OGlobal::Scale();
    iContinue = std::make_shared<rt::Sprite>();
    iContinue->graphics().beginFill(0xFFFFFF);
    iContinue->graphics().drawRoundRect(0, 0, kButtonWidth * scale, kButtonHeight * scale, 16 * scale,
                                        16 * scale);
    iContinue->graphics().endFill();
    auto caption = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = kCaptionSize * scale;
    format.color = 0x000000;
    format.align = rt::TextAlign::Center;
    caption->setDefaultTextFormat(format);
    caption->setWidth(kButtonWidth * scale);
    caption->setText(SStrings::getString("strPrToCont"));
    // The height is measured after the format and text are set, since both decide it.
    caption->setY((kButtonHeight * scale - caption->textHeight()) / 2);
    // Clicks on the caption's letters must reach the button beneath, which holds the listener.
    caption->setMouseEnabled(false);
    iContinue->addChild(caption);
    auto middle =
        FromStage({OGlobal::ViewporRect().x + (OGlobal::DESIGN_WIDTH - kButtonWidth) / 2 * scale,
                   OGlobal::ViewporRect().y + (OGlobal::DESIGN_HEIGHT - kButtonHeight) / 2 * scale});
    iContinue->setX(middle.x);
    iContinue->setY(middle.y);
    iContinue->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { PlayOn(); });
    addChild(iContinue);
}

void OWBanner::OnPress(rt::Event* event, const rt::Value& sender) {
    if (iClose && sender.isDisplay() && sender.asDisplay() == iClose) PlayOn();
}

void OWBanner::PlayOn() {
    auto* root = dynamic_cast<Zorbinth*>(OApplication::sInstance);
    if (!root) return;
    // The root is held in a local, so nothing after the windows close reads this window's members.
    root->CloseAllWindows();
    root->OnPress(nullptr, UI::miGameMP);
}

void OWBanner::Free() {
    showed = false;
    rt::clearTimeout(iContinueTimeout);
    iContinueTimeout = 0;
    // The button is null when the window is freed before the delay has passed.
    if (iContinue && iContinue->parent()) iContinue->parent()->removeChild(iContinue.get());
    iContinue.reset();
    iClose.reset();
    OAlert::Free();
}
