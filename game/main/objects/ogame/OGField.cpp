/*
 * Shows a level's picture under an invisible mask of item shapes and turns taps, drags, pinches
 * and wheel steps into finds, misses, panning and zooming. A short press released near its start
 * becomes a pending tap, which a timer holds back until a double click can no longer claim it.
 * Then it is reported to the rules object as a find or a miss, and a find is also written to the
 * game record. Picture and mask share one layer and one scale, and each change of place or zoom
 * ends in AlignField, which limits how far the layer can go.
 */
#include "main/objects/ogame/OGField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/OGlobal.h"
#include "main/objects/multyplayer/GameRecordEvent.h"
#include "main/objects/ogame/ItemShape.h"
#include "main/objects/ogame/OGGame.h"
#include "main/objects/particle/CParticleContainer.h"
#include "main/objects/particle/CPrototypeFactory.h"
#include "main/objects/sendreceive/Command.h"
#include "rt/ArtRegistry.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Clock.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/TouchEvent.h"
#include "rt/Trace.h"

namespace {

// Null when the value is no art; the constructor then puts an empty object in its place.
std::shared_ptr<rt::DisplayObject> instanceOf(const rt::Value& art) {
    return art.isArt() ? art.asArt()->instantiate() : nullptr;
}

rt::Point mousePoint(const rt::Event& event) {
    const auto* mouse = event.as<rt::MouseEvent>();
    return {mouse->stageX(), mouse->stageY()};
}

rt::Point touchPoint(const rt::TouchEvent& touch) { return {touch.stageX(), touch.stageY()}; }

// The picture in pixels; a picture without pixels counts as one, so that the zoom range stays finite.
rt::Point pictureSize(const rt::Bitmap& picture) {
    const auto& data = picture.bitmapData();
    return {std::max(1.0, data ? double(data->width()) : 0), std::max(1.0, data ? double(data->height()) : 0)};
}

}  // namespace

// The level holds the mask's art, the picture's art and the item rows, in that order. The picture
// comes first because the zoom limits depend on its size; the mask must exist before the first
// ScaleField, which scales both.
OGField::OGField(const rt::Value& level, OGGame& rules, double width, double height) : iGame(rules) {
    iPicture = std::dynamic_pointer_cast<rt::Bitmap>(instanceOf(level[1]));
    if (!iPicture) {
        rt::trace("[OGField] the level's picture is not a bitmap; the field shows none");
        // An empty bitmap spares the other methods a null check.
        iPicture = std::make_shared<rt::Bitmap>();
    }
    // The field's size is kept in scaled units, as the layer's position is; the zoom limits below
    // use design units.
    iSizeGame = {width * OGlobal::Scale(), height * OGlobal::Scale()};
    // Clips the layer, which reaches past the field's edges when zoomed in.
    setScrollRect(rt::Rectangle{0, 0, iSizeGame.x, iSizeGame.y});
    iLayerImage = std::make_shared<rt::Sprite>();
    addChild(iLayerImage);

    const rt::Point picture = pictureSize(*iPicture);
    // The smallest zoom shows the whole picture: 1000 by 800 pixels in a field of 500 by 500 give
    // min(0.5, 0.625) = 0.5.
    iScaleMin = std::min(width / picture.x, height / picture.y);
    // Never below the smallest zoom, even for a tiny picture, because std::clamp in ScaleField
    // needs an ordered range.
    iScaleMax = std::max(LARGEST_ZOOM, iScaleMin);
    iScaleKoef = iScaleMin;

    iPicture->setSmoothing(true);
    iLayerImage->addChild(iPicture);

    const rt::Value& items = level[2];
    std::vector<std::string> numbers;
    for (const rt::Value& row : items.asArray().items) numbers.push_back(row[0].toString());
    CPrototypeFactory::_createDigitParticleBitmaps(CPrototypeFactory::LEVEL_COLOURS, numbers);
    iPCont = std::make_shared<CParticleContainer>();
    // A child of the field and not of the layer, so pops lie above the picture and do not move or
    // grow with it.
    addChild(iPCont);

    iMask = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(instanceOf(level[0]));
    if (!iMask) {
        rt::trace("[OGField] the level's mask is not a container; the field has no items");
        iMask = std::make_shared<rt::Sprite>();
    }
    // Transparent but still displayed, so that the items in it can be clicked.
    iMask->setAlpha(0);

    ScaleField(iScaleKoef);
    BuildItems(items);
    SortBySize();
    iLayerImage->addChild(iMask);

    iTimer = std::make_shared<rt::Timer>(iDelay);
    iTimer->addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { OnTimer(); });
    iRecordTime = rt::getTimer();
    iLayerImage->setDoubleClickEnabled(true);
    Listen();
}

// The stage's listeners capture this object and must go with it, even when Free was not called.
OGField::~OGField() { StopListeningOnStage(); }

// Each named shape moves into an item of the same name at its place, so that it can take clicks.
void OGField::BuildItems(const rt::Value& items) {
    const auto& rows = items.asArray().items;
    iNumObject = static_cast<int>(rows.size());
    // Slot i belongs to row i; it is null while no shape has been found for the row, and again
    // once the item has been taken.
    iItems.assign(rows.size(), nullptr);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::string name = rows[index][1].toString();
        auto shape = iMask->getChildByName(name);
        if (!shape) {
            rt::trace("[OGField] no shape \"" + name + "\" in the level's mask; that item cannot be found");
            continue;
        }
        auto item = std::make_shared<ItemShape>(rows[index][0].toInt(), static_cast<int>(index));
        item->setName(name);
        // Read before the shape is taken out, while it still has an index; the item then goes in
        // at the same depth.
        const int place = iMask->getChildIndex(shape.get());
        iMask->removeChild(shape.get());
        item->addChild(shape);
        iMask->addChildAt(item, place);
        item->setCacheAsBitmap(true);
        item->setDoubleClickEnabled(true);
        // The item owns this listener, so a strong pointer in it would keep the item alive for
        // good.
        std::weak_ptr<ItemShape> clicked = item;
        item->addEventListener(rt::MouseEvent::CLICK, [this, clicked](rt::Event& event) {
            if (auto shown = clicked.lock()) OnItemClick(shown, mousePoint(event));
        });
        iItems[index] = std::move(item);
    }
}

// A bubble sort from back to front by bounding-box height: the tallest shape ends at the back, the
// shortest in front, so where shapes overlap the one of least height takes the tap. Equal heights
// keep the symbol's order.
void OGField::SortBySize() {
    const int count = iMask->numChildren();
    std::vector<double> heights;
    // Heights are read once and swapped in step with the children. Heights 10, 30, 20 become 30,
    // 10, 20 and then 30, 20, 10 in the first pass.
    for (const auto& child : iMask->children()) heights.push_back(child->height());
    for (int pass = 0; pass < count; ++pass) {
        for (int i = 1; i < count; ++i) {
            if (heights[i] <= heights[i - 1]) continue;
            iMask->swapChildrenAt(i - 1, i);
            std::swap(heights[i - 1], heights[i]);
        }
    }
}

void OGField::Listen() {
    auto on = [this](std::string_view type, rt::EventDispatcher::Listener listener) {
        // The ids are kept so that Free can remove exactly these listeners.
        iOwnListeners.push_back(addEventListener(type, std::move(listener)));
    };
    on(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& event) { OnPress(mousePoint(event)); });
    on(rt::MouseEvent::DOUBLE_CLICK, [this](rt::Event& event) { OnDoubleClick(mousePoint(event)); });
    on(rt::MouseEvent::MOUSE_WHEEL,
       [this](rt::Event& event) { OnWheel(mousePoint(event), event.as<rt::MouseEvent>()->delta()); });
    on(rt::TouchEvent::TOUCH_BEGIN, [this](rt::Event& event) {
        const auto* touch = event.as<rt::TouchEvent>();
        OnTouchBegin(touch->touchPointID(), touchPoint(*touch), touch->isPrimaryTouchPoint());
    });
    // Points still down when the focus goes are released unseen by a field off the stage.
    on(rt::Event::DEACTIVATE, [this](rt::Event&) { iTouchList.clear(); });
    on(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { ListenOnStage(stage()); });
    on(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { StopListeningOnStage(); });
    // A field already on the stage would wait in vain for ADDED_TO_STAGE.
    if (isOnStage()) ListenOnStage(stage());
}

void OGField::ListenOnStage(rt::Stage* onStage) {
    // Clears any earlier registration first, so that no touch is handled twice.
    StopListeningOnStage();
    if (!onStage) return;
    iStage = onStage->sharedAs<rt::Stage>();
    // Points that began on the field are followed over the whole stage, so that a pinch goes on when
    // a finger slides off the field.
    iTouchListeners.push_back(onStage->addEventListener(rt::TouchEvent::TOUCH_MOVE, [this](rt::Event& event) {
        const auto* touch = event.as<rt::TouchEvent>();
        OnTouchMove(touch->touchPointID(), touchPoint(*touch));
    }));
    iTouchListeners.push_back(onStage->addEventListener(rt::TouchEvent::TOUCH_END, [this](rt::Event& event) {
        iTouchList.end(event.as<rt::TouchEvent>()->touchPointID());
    }));
}

void OGField::StopListeningOnStage() {
    // Must come before iStage is reset below, since it needs the stage to remove its listeners.
    StopFollowing();
    if (auto onStage = iStage.lock()) {
        for (auto id : iTouchListeners) onStage->removeEventListener(id);
    }
    iTouchListeners.clear();
    iStage.reset();
}

// Pointer moves and the release are heard on the stage, and only from a press on, so a drag goes
// on when the pointer leaves the field.
void OGField::StartFollowing() {
    StopFollowing();
    auto onStage = iStage.lock();
    if (!onStage) return;
    iFollowListeners.push_back(onStage->addEventListener(
        rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& event) { OnMove(mousePoint(event)); }));
    iFollowListeners.push_back(onStage->addEventListener(
        rt::MouseEvent::MOUSE_UP, [this](rt::Event& event) { OnRelease(mousePoint(event)); }));
}

void OGField::StopFollowing() {
    if (auto onStage = iStage.lock()) {
        for (auto id : iFollowListeners) onStage->removeEventListener(id);
    }
    iFollowListeners.clear();
}

rt::Point OGField::PicturePointAt(rt::Point stagePoint) const { return iPicture->globalToLocal(stagePoint); }

bool OGField::IsClick(rt::Point stagePoint) const {
    // The distance is checked per axis in stage units, and all three limits are exclusive.
    return rt::getTimer() - iPressTime < TIME_CLICK && std::abs(stagePoint.x - iPressStage.x) < OFFSET_CLICK &&
           std::abs(stagePoint.y - iPressStage.y) < OFFSET_CLICK;
}

// A press drops a pending tap; a running timer keeps running.
void OGField::OnPress(rt::Point stagePoint) {
    StartFollowing();
    // The press is kept in several frames: stage units for the click test and the drag, field
    // units for the place of the pop, the layer's position as the drag's origin, and the picture
    // point as the zoom's anchor.
    iPressTime = rt::getTimer();
    iPressStage = stagePoint;
    iPressField = globalToLocal(stagePoint);
    iPressLayer = {iLayerImage->x(), iLayerImage->y()};
    iAnchor = PicturePointAt(stagePoint);
    iPendingItem.reset();
    iState = stWaitClick;
}

void OGField::OnMove(rt::Point stagePoint) {
    // Early moves are ignored, so a slightly shaky tap does not shift the picture.
    if (rt::getTimer() - iPressTime < DRAG_DELAY_MS) return;
    // Reckoned from the press and not from the last move, so clamping in AlignField adds up no
    // error. With the layer at -50, a pointer gone from 100 to 130 puts it at -20.
    const rt::Point layer = iPressLayer + (stagePoint - iPressStage);
    iLayerImage->setX(layer.x);
    iLayerImage->setY(layer.y);
    AlignField();
}

void OGField::OnRelease(rt::Point stagePoint) {
    StopFollowing();
    // While the timer runs, the release belongs to the second press of a possible double click and
    // starts no new tap.
    if (iState != stWaitClick || !IsClick(stagePoint) || iTimer->running()) return;
    iState = stClickOnField;
    iPendingItem.reset();
    iTimer->start();
}

void OGField::OnItemClick(const std::shared_ptr<ItemShape>& item, rt::Point stagePoint) {
    if (!IsClick(stagePoint)) return;
    // Release and click may come in either order. After the release the timer already runs and the
    // miss is turned into a find; before it, the changed state makes OnRelease leave the find
    // alone.
    if (!iTimer->running()) iTimer->start();
    iPendingItem = item;
    iState = stClickOnObject;
}

void OGField::OnTimer() {
    // State and item are taken out and the timer stopped before anything is reported, so nothing
    // here touches the field after the rules object has been called.
    const int state = iState;
    auto item = std::exchange(iPendingItem, nullptr);
    iTimer->stop();
    iState = stWaitClick;
    if (state == stClickOnObject && item) ClickOnObject(item);
    else if (state == stClickOnField) ClickOnField();
}

void OGField::OnDoubleClick(rt::Point stagePoint) {
    StopFollowing();
    // The first click's pending tap is dropped, so a double click counts as neither a find nor a
    // miss.
    if (iTimer->running()) {
        iState = stWaitClick;
        iPendingItem.reset();
        iTimer->stop();
    }
    iAnchor = PicturePointAt(stagePoint);
    // Any zoom short of the largest goes to the largest; only from there does it go back to the
    // whole picture.
    ScaleField(iScaleKoef < iScaleMax ? iScaleMax : iScaleMin);
}

void OGField::OnTouchBegin(int id, rt::Point stagePoint, bool primary) {
    // Only the first finger sets the anchor, so a pinch zooms about the spot where that finger
    // came down.
    if (iTouchList.begin(id, stagePoint, primary, iScaleKoef) == PinchGesture::Begin::FirstPoint) {
        iAnchor = PicturePointAt(stagePoint);
    }
}

// A pinch ends the drag, so the coming release is no tap (a click on a shape still is).
void OGField::OnTouchMove(int id, rt::Point stagePoint) {
    if (auto zoom = iTouchList.move(id, stagePoint)) {
        StopFollowing();
        ScaleField(*zoom);
    }
}

// The desktop's pinch: a zoom about the point under the pointer, which ends a drag as a pinch does.
void OGField::OnWheel(rt::Point stagePoint, double notches) {
    StopFollowing();
    iAnchor = PicturePointAt(stagePoint);
    // Each notch multiplies the zoom, so equal turns forward and back cancel out unless a limit
    // was met.
    ScaleField(iScaleKoef * std::pow(WHEEL_ZOOM_STEP, notches));
}

void OGField::ScaleField(double zoom) {
    // NaN would pass through std::clamp and spoil the scale and the layer's position for good.
    if (std::isnan(zoom)) return;
    const double before = iPicture->scaleX();
    iScaleKoef = std::clamp(zoom, iScaleMin, iScaleMax);
    const double total = iScaleKoef * OGlobal::Scale();
    iPicture->setScale(total);
    iMask->setScale(total);
    // Keeps the anchor's picture point in place on screen. With the anchor at 100 and the scale
    // going from 1 to 1.5, the layer moves by -50, and the point stays at 150 - 50 = 100.
    // AlignField may still shift it.
    iLayerImage->setX(iLayerImage->x() - iAnchor.x * (total - before));
    iLayerImage->setY(iLayerImage->y() - iAnchor.y * (total - before));
    AlignField();
}

void OGField::MoveField(double dx, double dy) {
    iLayerImage->setX(iLayerImage->x() + dx);
    iLayerImage->setY(iLayerImage->y() + dy);
    AlignField();
}

void OGField::AlignField() {
    const double total = iScaleKoef * OGlobal::Scale();
    const rt::Point picture = pictureSize(*iPicture);
    // How far the scaled picture exceeds the field. A width of 600 in a field of 400 gives 200, so
    // x may lie between -200 and 0.
    const rt::Point excess = rt::Point{picture.x * total, picture.y * total} - iSizeGame;
    rt::Point at{iLayerImage->x(), iLayerImage->y()};
    at.x = std::min(at.x, 0.0);
    at.y = std::min(at.y, 0.0);
    at.x = std::max(at.x, -excess.x);
    at.y = std::max(at.y, -excess.y);
    // A picture narrower than the field is centred across it: 300 in 400 gives an excess of -100
    // and x = 50.
    if (excess.x < 0) at.x = -excess.x / 2;
    iLayerImage->setX(at.x);
    iLayerImage->setY(at.y);
}

// Finds an item by its list row without a tap. The given point takes the place of the press and is
// in the field's own units, as ClickOnObject converts it.
void OGField::OnClickToIndex(int index, double x, double y) {
    iPressField = {x, y};
    if (index < 0 || index >= static_cast<int>(iItems.size()) || !iItems[index]) {
        rt::trace("[OGField] item " + std::to_string(index) + " is not on the field; nothing found");
        return;
    }
    ClickOnObject(iItems[index]);
}

void OGField::ClickOnObject(std::shared_ptr<ItemShape> item) {  // by value: its slot is cleared below
    if (iItems[item->iIndex] != item) return;  // found already
    --iNumObject;
    // From the field's scaled units back to design units, which the pops use.
    const rt::Point pop = iPressField * (1 / OGlobal::Scale());
    iPCont->addSimpleDigitParticle(std::to_string(item->iNumber), IC++, pop.x, pop.y, pop.y < POP_FALL_EDGE ? -1 : 1);
    item->removeAllEventListeners();
    iMask->removeChild(item.get());
    // Cleared before the rules object is called, so that a repeated call for this item returns at
    // the top and counts nothing twice.
    iItems[item->iIndex] = nullptr;
    iGame.CalculateScore();
    iGame.Sender().SendCommand(Command::RemoveObject, {item->iIndex});

    const std::int64_t now = rt::getTimer();
    // The delay runs from the previous event. A find of row 2 that comes 1234 ms after it is
    // written as "4TAAC": delay "4TA", code "A", index "C".
    iRecordString += GameRecordEvent{.delay = now - iRecordTime, .index = item->iIndex}.encoded();
    iRecordTime = now;
    if (iNumObject <= 0) {
        iGame.State(OGGame::stLevelComplite);
        // The completion follows the last find as an event of its own, its delay counted from that
        // find.
        iRecordString +=
            GameRecordEvent{.delay = rt::getTimer() - iRecordTime, .code = GameRecordEvent::comLevelComplete}.encoded();
    }
    iGame.Sender().SendCommand(Command::CurrentObjectSound);
}

// A miss leaves no event in the game record.
void OGField::ClickOnField() {
    iGame.Miss();
    iGame.Sender().SendCommand(Command::WrongObjectSound);
}

void OGField::Free() {
    // Also ends a drag in progress. OnRelease, OnItemClick and OnDoubleClick use iTimer unchecked,
    // so their listeners must all be gone when this method ends.
    StopListeningOnStage();
    if (iTimer) {
        iTimer->stop();
        iTimer.reset();
    }
    iPendingItem.reset();
    for (auto& item : iItems) {
        // Empty slots belong to items already found, whose listeners went with the find, or to
        // rows without a shape.
        if (item) item->removeAllEventListeners();
    }
    iItems.clear();
    iMask->removeChildren();
    if (iMask->parent()) iMask->parent()->removeChild(iMask.get());
    iPCont->Free();
    for (auto id : iOwnListeners) removeEventListener(id);
    iOwnListeners.clear();
    iTouchList.clear();
    OSprite::Free();
}
