#pragma once
// Turns the host's input, in stage pixels, into the events of the display tree.
//
// Pointer. The target of a point is the topmost interactive object under it (rt/HitTest.h), or the
// stage over empty parts of it. Each pointer down, move and release goes to its target and bubbles.
// A press outside the stage is ignored; while a press is held, moves and the release outside the
// stage go to the stage itself. A click follows a release on the object that took the press; when
// that object has doubleClickEnabled and took a click within DOUBLE_CLICK_MS before this press, a
// doubleClick replaces the click (and the next press starts afresh). Over, out and roll events
// follow what the pointer is over (see input/Hover.h); the pointer leaving the stage, or a finger
// lifting, rolls out of everything. A wheel turn goes as mouseWheel to what the point is over (nothing
// outside the stage) and bubbles; a turn of 0 or one that is not finite is ignored.
//
// Touch. Every point down gets touchBegin, touchMove and touchEnd with its touchPointID. The first
// point down while no other is down is the primary point: it also drives the mouse events. The
// mouse is a touch point too (MOUSE_POINT_ID) while its button is down; when it is up it only moves
// and hovers. Presses do not move the keyboard focus: objects that take it on a press (input
// fields) set it themselves.
//
// Keys and text go to the stage's focus, or the stage when nothing has it, and bubble to the stage.
// Activation: setActive broadcasts activate or deactivate when the state changes; deactivation first
// releases every point still down (touchEnd and mouseUp, no click) and rolls out.
//
// Bad input (a NaN or infinite coordinate, an unknown point id, a second down of a point that is
// down) is ignored with a trace line. Objects that left the stage get no more events; a press whose
// object left the stage gives no click.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rt/Point.h"

namespace rt {

class DisplayObject;
class Hover;
class Stage;

class InputRouter {
public:
    static constexpr int MOUSE_POINT_ID = 0;
    static constexpr std::int64_t DOUBLE_CLICK_MS = 500;

    explicit InputRouter(std::shared_ptr<Stage> stage);
    ~InputRouter();

    Stage& stage() const { return *stage_; }

    void mouseMove(Point stagePoint);
    void mouseDown(Point stagePoint);
    void mouseUp(Point stagePoint);
    // The mouse left the window: nothing is hovered any more (a press stays held).
    void mouseLeave();
    // The wheel turned by delta notches (MouseEvent::delta) with the pointer at the point.
    void mouseWheel(Point stagePoint, double delta);

    // Real touch points; ids are the host's, other than MOUSE_POINT_ID.
    void touchBegin(int id, Point stagePoint);
    void touchMove(int id, Point stagePoint);
    void touchEnd(int id, Point stagePoint);

    // Return false when a listener prevented the key's default action.
    bool keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0);
    bool keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0);
    void textInput(std::string text);

    void setActive(bool active);
    bool active() const { return active_; }
    // Ends every point still down, as at deactivation.
    void releasePoints();
    // Ends one point still down the same way, at its last position: for a point whose end the host
    // knows will never come. An id that is not down is ignored.
    void dropPoint(int id);

    // Finds again what a resting mouse is over, after the tree changed under it (once a frame).
    void refreshHover();

private:
    struct HeldPoint {
        bool primary;
        bool isMouse;
        Point position;
        std::weak_ptr<DisplayObject> pressTarget;
        std::int64_t pressMs;
        bool secondPress;  // may end in a double click
    };
    struct LastClick {
        std::weak_ptr<DisplayObject> target;
        std::int64_t pressMs = 0;
    };

    bool validPoint(Point p, std::string_view what) const;
    bool knownPoint(int id, std::string_view what) const;
    bool onStage(Point p) const;
    // What the point is over: the hit object, the stage over its empty parts, null outside it.
    std::shared_ptr<DisplayObject> objectAt(Point p) const;
    // Where a held point's events go: as objectAt, but the stage outside it.
    std::shared_ptr<DisplayObject> heldTargetAt(Point p) const;

    void pointDown(int id, bool isMouse, Point p);
    void pointMove(int id, Point p);
    void pointUp(int id, Point p);
    void release(int id, Point p, bool withClick);
    void click(const HeldPoint& point, const std::shared_ptr<DisplayObject>& target, Point p);
    bool key(std::string_view type, std::uint32_t keyCode, std::uint32_t charCode);
    std::shared_ptr<DisplayObject> keyTarget() const;

    std::shared_ptr<Stage> stage_;
    std::unique_ptr<Hover> hover_;
    std::map<int, HeldPoint> points_;
    std::optional<Point> mousePosition_;
    LastClick lastClick_;
    bool active_ = true;
};

}  // namespace rt
