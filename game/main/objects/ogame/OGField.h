#pragma once
// The play field of one level: the level's picture in a clipped view, which the player drags and
// zooms (pinch, wheel, double tap), with the level's item shapes laid invisibly over it. A tap on a
// shape is a find of that item, any other tap a miss, each applied iDelay ms after the tap; finds are
// written into the player's game record and pop their number.
//
// Coordinates. The field is an OSprite placed in design units; inside it everything is in stage
// pixels from its origin: press points, drags, pans and the layer that holds picture and mask. The
// zoom anchor is in the picture's own pixels; a zoom z draws one picture pixel as z design units.
// Number pops lie above the layer, in design units, neither zoomed nor panned.
//
// Taps. A tap is a press released less than TIME_CLICK ms later with the pointer less than
// OFFSET_CLICK pixels from the press point on each axis. A release that is a tap arms a miss and
// starts the resolution timer; a click on a shape that is a tap makes that shape the pending find
// (starting the timer when idle). A press drops what is pending, a double click drops it and zooms
// in (or, at the largest zoom, back out); the timer's tick applies what is pending. So a second tap
// within iDelay ms decides alone: on a shape it is a find, elsewhere nothing happens at all.
//
// Gestures. A press drags the picture once DRAG_DELAY_MS have passed; two touch points pinch-zoom
// about the first one's picture point, and the wheel, the desktop's pinch, zooms about the pointer by
// WHEEL_ZOOM_STEP a notch; both end the drag. Touch points are followed over the whole stage once
// they began on the field, and dropped when the focus goes or a primary point shows that their end
// went unseen. Zooms are clamped into [iScaleMin, iScaleMax] and keep the anchor in place;
// the picture is then aligned: it cannot be pulled past its edges, one narrower than the view is
// centred, one lower than the view lies on its bottom edge.
//
// The rules object creates the field, owns it and frees it; finds and misses call back on it and go
// out as commands through its sender.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/OSprite.h"
#include "main/objects/ogame/PinchGesture.h"
#include "rt/EventDispatcher.h"
#include "rt/Point.h"
#include "rt/Value.h"

namespace rt {
class Bitmap;
class Stage;
class Timer;
}  // namespace rt

class CParticleContainer;
class ItemShape;
class OGGame;

class OGField : public OSprite {
public:
    static constexpr std::int64_t TIME_CLICK = 500;
    static constexpr double OFFSET_CLICK = 30;
    static constexpr std::int64_t iDelay = 300;
    static constexpr int stWaitClick = 0;
    static constexpr int stClickOnObject = 1;
    static constexpr int stClickOnField = 2;

    static constexpr std::int64_t DRAG_DELAY_MS = 70;
    // The largest zoom, unless the least one is larger.
    static constexpr double LARGEST_ZOOM = 1.5;
    static constexpr double WHEEL_ZOOM_STEP = 1.1;
    // Pops rising from closer than this to the field's top edge (design units) fall first.
    static constexpr double POP_FALL_EDGE = 50;

    // Finds on every field so far; picks each pop's colour.
    static inline int IC = 0;

    // The level record's slots: 0 the mask symbol, 1 the picture, 2 the item list. The view is
    // width x height design units.
    OGField(const rt::Value& level, OGGame& rules, double width, double height);
    ~OGField() override;

    // Zooms to the value clamped into the zoom range about the zoom anchor, then aligns; NaN is ignored.
    void ScaleField(double zoom);
    // Pans the picture by (dx, dy) stage pixels, then aligns.
    void MoveField(double dx, double dy);
    // Finds that row's item at once, (x, y) in the field's pixels taken as the press point. An index
    // without an item still on the field is ignored.
    void OnClickToIndex(int index, double x, double y);
    // The last press point (or the point given to OnClickToIndex), in the field's pixels.
    rt::Point GetPosClick() const { return iPressField; }
    double GetScale() const { return iScaleKoef; }
    // The zoom anchor, in the picture's own pixels.
    void SetTouchPos(rt::Point point) { iAnchor = point; }

    int State() const { return iState; }
    void State(int state) { iState = state; }

    // The game record so far, and the moment (ms since start) of its last event.
    std::string iRecordString;
    std::int64_t iRecordTime = 0;

    // Ends the input and the timer, drops the item shapes and the pops and frees the children; a
    // second call does nothing more.
    void Free() override;

private:
    void BuildItems(const rt::Value& items);
    void SortBySize();
    void AlignField();
    void Listen();

    rt::Point PicturePointAt(rt::Point stagePoint) const;
    bool IsClick(rt::Point stagePoint) const;
    void OnPress(rt::Point stagePoint);
    void OnMove(rt::Point stagePoint);
    void OnRelease(rt::Point stagePoint);
    void OnItemClick(const std::shared_ptr<ItemShape>& item, rt::Point stagePoint);
    void OnTimer();
    void OnDoubleClick(rt::Point stagePoint);
    void OnTouchBegin(int id, rt::Point stagePoint, bool primary);
    void OnTouchMove(int id, rt::Point stagePoint);
    void OnWheel(rt::Point stagePoint, double notches);

    void StartFollowing();
    void StopFollowing();
    void ListenOnStage(rt::Stage* stage);
    void StopListeningOnStage();

    void ClickOnObject(std::shared_ptr<ItemShape> item);
    void ClickOnField();

    OGGame& iGame;
    std::shared_ptr<rt::Bitmap> iPicture;
    std::shared_ptr<rt::DisplayObjectContainer> iMask;
    std::shared_ptr<rt::Sprite> iLayerImage;
    // The field's items by index; null for a row without a shape and for an item found.
    std::vector<std::shared_ptr<ItemShape>> iItems;
    int iNumObject = 0;
    std::shared_ptr<ItemShape> iPendingItem;
    std::shared_ptr<CParticleContainer> iPCont;

    rt::Point iSizeGame;
    double iScaleMin = 1;
    double iScaleMax = LARGEST_ZOOM;
    double iScaleKoef = 1;

    std::int64_t iPressTime = 0;
    rt::Point iPressStage;
    rt::Point iPressField;
    rt::Point iPressLayer;
    PinchGesture iTouchList;
    rt::Point iAnchor;

    std::shared_ptr<rt::Timer> iTimer;
    int iState = stWaitClick;

    std::vector<rt::EventDispatcher::ListenerId> iOwnListeners;
    // The stage's listeners: touch moves and ends while the field is on it, pointer moves and the
    // release while a press is followed.
    std::weak_ptr<rt::Stage> iStage;
    std::vector<rt::EventDispatcher::ListenerId> iTouchListeners;
    std::vector<rt::EventDispatcher::ListenerId> iFollowListeners;
};
