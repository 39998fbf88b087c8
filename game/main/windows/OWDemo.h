#pragma once
// The instructions' demo player: a small play field of the demo level under its own rules object,
// with a pointing hand that a demo program moves over it to find numbers, pinch-zoom (a second,
// upside-down hand spreads away from the first) and drag the picture.
//
// A demo program is an array of steps, each an array of a step code and its integer arguments.
// Points and offsets are design units of the demo field, whose view is 300 x 300 design units with
// its top-left corner at the player's origin; the hands are placed in stage pixels. Play copies the
// program and takes its steps from the front: a start, move, wait, click or end step sets the state,
// and the per-frame logic takes the next step once that state's condition holds (a wait's time has
// passed, the hand has reached its target, at once after a click or an end); the zoom and touch
// steps leave the state as it is, so the step after them is taken on the next logic frame on which
// that condition holds: right after a wait, a run of zoom steps zooms over as many frames.
//
// The demo is kept apart from play: the field takes no pointer input, its rules object has no
// receiver, so finds and the clock send their commands to nobody, and nothing reads its score,
// clock or record. Everything the player draws, the hands included, is clipped to the field's view,
// so that a hand near an edge never covers the window round it.
#include <cstdint>
#include <memory>

#include "engine/interface/OIObject.h"
#include "rt/Point.h"
#include "rt/Value.h"

class OGField;
class OGGame;

class OWDemo : public OIObject {
public:
    // Step codes.
    static constexpr int comStart = 1;        // [delay ms]: a fresh field, the hand at its start
    static constexpr int comMove = 2;         // x, y: the hand moves there
    static constexpr int comWait = 3;         // ms
    static constexpr int comClick = 4;        // item index, dx, dy: finds the item, popping at hand + 0.8 d
    static constexpr int comDoubleClick = 5;  // stops the program for good
    static constexpr int comLoop = 6;         // takes the next step at once
    static constexpr int comEnd = 7;          // [delay ms]
    static constexpr int comZoom = 8;         // zooms in by ZOOM_STEP, the second hand rises
    static constexpr int comTouchStart = 9;   // x, y (picture pixels): the zoom anchor; the second hand
    static constexpr int comTouchEnd = 10;    // hides the second hand
    static constexpr int comTouchMove = 11;   // x, y: the hand moves there dragging the picture

    // States.
    static constexpr int stNone = 0;
    static constexpr int stStart = 1;
    static constexpr int stMove = 2;
    static constexpr int stWait = 3;
    static constexpr int stClick = 4;
    static constexpr int stDoubleClick = 5;
    static constexpr int stEndAnimation = 6;
    static constexpr int stEnd = 7;

    // The hand's speed, design units per logic frame, and its start point.
    static constexpr double iSpeed = 5;
    static constexpr rt::Point iSPC{150, 150};
    // A hand this close to its target on both axes (design units) has arrived.
    static constexpr double ARRIVAL_DISTANCE = 4;
    static constexpr double FIELD_SIZE = 300;
    static constexpr int FIELD_SECONDS = 300;
    static constexpr double ZOOM_STEP = 0.01;
    // The second hand starts this far above the first and rises this much a zoom step.
    static constexpr double SECOND_HAND_OFFSET = 30;
    static constexpr double SECOND_HAND_RISE = 2;
    // A click's offsets and a drag's displacement are scaled by these.
    static constexpr double POP_OFFSET_FACTOR = 0.8;
    static constexpr double DRAG_FACTOR = 0.3;

    OWDemo();
    ~OWDemo() override;

    // Builds the two hands.
    void Init() override;
    using OIObject::State;
    void State(int state) override;
    void OnEnterFrame(rt::Event& event) override;
    // Plays a copy of the program from its first step, on a fresh field.
    void Play(const rt::Value& program);
    // Moves the hand one logic frame toward the target (design units); whether it has arrived.
    bool MoveCursor(rt::Point target);
    // The hand's point in design units of the field.
    rt::Point HandPoint() const;
    void Free() override;

    // The copy of the program being played; its first step is the next one.
    rt::Value iPlayProgram;
    // The delay of the last start, wait or end step (ms).
    int iDelay = 0;
    // The demo level's rules object, whose Field is the demo field; null before the first start.
    std::unique_ptr<OGGame> iGame;
    // The hand, its fingertip at the container's origin, and the upside-down hand of a pinch.
    std::shared_ptr<rt::Sprite> iCursor1;
    std::shared_ptr<rt::Sprite> iCursor2;

private:
    void NewField();
    // Takes the field off the player and frees the rules object with it.
    void DropField();
    void NextStep();
    static std::shared_ptr<rt::Sprite> MakeHand();
    // The demo field; there is one from the first start on, and steps are taken only from then.
    OGField& Field() const;
    bool HasWaited() const;
    rt::Point HandPixels() const;
    static void PlaceHand(rt::Sprite& hand, rt::Point design);

    int iStep = 0;
    std::int64_t iStateTime = 0;
    rt::Point iTarget;
    // The hand's point, in pixels, when the current touch-move began.
    rt::Point iDragStart;
};
