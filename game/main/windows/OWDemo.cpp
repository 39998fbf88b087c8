#include "main/windows/OWDemo.h"

#include <cmath>
#include <string>

#include "GL.h"
#include "UI.h"
#include "engine/core/OGlobal.h"
#include "main/objects/ogame/OGField.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "main/objects/utils/OLUtils.h"
#include "rt/ArtRegistry.h"
#include "rt/Bitmap.h"
#include "rt/Clock.h"
#include "rt/Sprite.h"
#include "rt/Trace.h"

namespace {

// The hand art's bitmap is drawn this far from the hand's point (design units), so that the
// fingertip, at (240, 40) of the art drawn at half scale, lies on it.
constexpr rt::Point HAND_ART_OFFSET{-120, -20};
constexpr double HAND_ART_SCALE = 0.5;

// The step's two arguments from that position on, as a point.
rt::Point PointArgument(const rt::Value& step, std::size_t position) {
    return {step[position].toNumber(), step[position + 1].toNumber()};
}

}  // namespace

OWDemo::OWDemo() : OIObject(rt::Value::array(), nullptr) {}

OWDemo::~OWDemo() = default;

void OWDemo::Init() {
    OIObject::Init();
    iCursor1 = MakeHand();
    iCursor2 = MakeHand();
    iCursor2->setScaleY(-1);
    const double view = OGlobal::ToGlobal(FIELD_SIZE);
    setScrollRect(rt::Rectangle{0, 0, view, view});
}

// The hand art rasterised once, at half the design scale; it takes no pointer input, so that it
// never stands between the player and the window's controls.
std::shared_ptr<rt::Sprite> OWDemo::MakeHand() {
    auto hand = std::make_shared<rt::Sprite>();
    hand->setMouseEnabled(false);
    hand->setMouseChildren(false);
    const auto art = UI::lib_hand.isArt() ? UI::lib_hand.asArt()->instantiate() : nullptr;
    if (!art) {
        rt::trace("[OWDemo] no hand art; the demonstration shows no hand");
        return hand;
    }
    auto bitmap = GL::ScaleBitmap(*art, OGlobal::Scale() * HAND_ART_SCALE);
    bitmap->setX(OGlobal::ToGlobal(HAND_ART_OFFSET.x));
    bitmap->setY(OGlobal::ToGlobal(HAND_ART_OFFSET.y));
    hand->addChild(bitmap);
    return hand;
}

void OWDemo::State(int state) {
    iState = state;
    switch (state) {
        case stStart:
            iStateTime = rt::getTimer();
            NewField();
            PlaceHand(*iCursor1, iSPC);
            addChild(iCursor1);
            break;
        case stMove:
        case stWait:
        case stClick:
        case stEndAnimation:
            iStateTime = rt::getTimer();
            break;
        default:
            break;
    }
}

// The field of the previous start goes; the new one shows the whole picture, all five items in it.
void OWDemo::NewField() {
    DropField();
    iGame =
        std::make_unique<OGGame>(OEmbedsLevels::iDataDemo(), FIELD_SECONDS, nullptr, FIELD_SIZE, FIELD_SIZE);
    const auto& field = iGame->Field();
    field->setMouseEnabled(false);
    field->setMouseChildren(false);
    addChildAt(field, 0);
}

void OWDemo::Play(const rt::Value& program) {
    iPlayProgram = OLUtils::CloneArray(program);
    State(stStart);
}

void OWDemo::OnEnterFrame(rt::Event& event) {
    OIObject::OnEnterFrame(event);
    if (iGame) iGame->OnEnterFrame();
    switch (iState) {
        case stStart:
        case stWait:
        case stEndAnimation:
            if (HasWaited()) NextStep();
            break;
        case stMove:
            if (MoveCursor(iTarget)) {
                NextStep();
            } else if (iStep == comTouchMove) {
                const rt::Point drag = (HandPixels() - iDragStart) * DRAG_FACTOR;
                Field().MoveField(drag.x, drag.y);
            }
            break;
        case stClick:
        case stEnd:
            NextStep();
            break;
        default:
            break;
    }
}

OGField& OWDemo::Field() const { return *iGame->Field(); }

bool OWDemo::HasWaited() const { return rt::getTimer() - iStateTime > iDelay; }

void OWDemo::NextStep() {
    if (!iPlayProgram.isArray() || iPlayProgram.asArray().size() == 0) return;
    auto& steps = iPlayProgram.asArray().items;
    const rt::Value step = steps.front();
    steps.erase(steps.begin());
    iStep = step[0].toInt();
    // A delay that a step leaves out reads as 0.
    switch (iStep) {
        case comStart:
            iDelay = step[1].toInt();
            State(stStart);
            break;
        case comMove:
            iTarget = PointArgument(step, 1);
            State(stMove);
            break;
        case comWait:
            iDelay = step[1].toInt();
            State(stWait);
            break;
        case comClick: {
            const rt::Point pop = HandPoint() + PointArgument(step, 2) * POP_OFFSET_FACTOR;
            Field().OnClickToIndex(step[1].toInt(), OGlobal::ToGlobal(pop.x), OGlobal::ToGlobal(pop.y));
            State(stClick);
            break;
        }
        case comDoubleClick:
            State(stDoubleClick);
            break;
        case comLoop:
            NextStep();
            break;
        case comEnd:
            iDelay = step[1].toInt();
            State(stEnd);
            break;
        case comZoom:
            Field().ScaleField(Field().GetScale() + ZOOM_STEP);
            iCursor2->setY(iCursor2->y() - OGlobal::ToGlobal(SECOND_HAND_RISE));
            break;
        case comTouchStart:
            Field().SetTouchPos(PointArgument(step, 1));
            PlaceHand(*iCursor2, HandPoint() - rt::Point{0, SECOND_HAND_OFFSET});
            addChild(iCursor2);
            break;
        case comTouchEnd:
            if (iCursor2->parent() == this) removeChild(iCursor2.get());
            break;
        case comTouchMove:
            iTarget = PointArgument(step, 1);
            iDragStart = HandPixels();
            State(stMove);
            break;
        default:
            rt::trace("[OWDemo] unknown demo step " + std::to_string(iStep) + "; skipped");
            break;
    }
}

// One step of iSpeed design units straight toward the target; the hand is not snapped onto it, so
// a step past the target comes back on the next frame.
bool OWDemo::MoveCursor(rt::Point target) {
    const rt::Point toTarget = target - HandPoint();
    const double distance = toTarget.length();
    const rt::Point step = distance > 0 ? toTarget * (iSpeed / distance) : rt::Point{};
    PlaceHand(*iCursor1, HandPoint() + step);
    const rt::Point left = target - HandPoint();
    return std::abs(left.x) < ARRIVAL_DISTANCE && std::abs(left.y) < ARRIVAL_DISTANCE;
}

rt::Point OWDemo::HandPixels() const { return {iCursor1->x(), iCursor1->y()}; }

rt::Point OWDemo::HandPoint() const {
    return {OGlobal::ToLocal(iCursor1->x()), OGlobal::ToLocal(iCursor1->y())};
}

void OWDemo::PlaceHand(rt::Sprite& hand, rt::Point design) {
    hand.setX(OGlobal::ToGlobal(design.x));
    hand.setY(OGlobal::ToGlobal(design.y));
}

void OWDemo::DropField() {
    if (!iGame) return;
    removeChild(iGame->Field().get());
    iGame.reset();  // frees the field
}

void OWDemo::Free() {
    DropField();
    OIObject::Free();
    iCursor1.reset();
    iCursor2.reset();
    iPlayProgram = nullptr;
}
