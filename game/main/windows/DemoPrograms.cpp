/*
 * Builds each demonstration as an array of steps, every step itself an array of a code and its
 * arguments, and hands them out by page number. Both programs are built together on the first
 * request and kept for later ones. Timing lives in the data: the waits between moves and clicks
 * set the pace at which the player takes the steps.
 */
#include "main/windows/DemoPrograms.h"

#include <algorithm>
#include <initializer_list>

#include "main/windows/OWDemo.h"

namespace {

rt::Value Step(std::initializer_list<rt::Value> codeAndArguments) { return rt::Value::array(codeAndArguments); }

// Finding numbers: the hand taps the 4, the 3 and the 1.
rt::Value FindingNumbers() {
    return rt::Value::array({
        Step({OWDemo::comStart}),
        Step({OWDemo::comWait, 1000}),
        Step({OWDemo::comMove, 40, 150}),
        Step({OWDemo::comWait, 500}),
        Step({OWDemo::comClick, 3, -10, -25}),
        Step({OWDemo::comWait, 1000}),
        Step({OWDemo::comMove, 200, 30}),
        Step({OWDemo::comWait, 500}),
        Step({OWDemo::comClick, 2, -60, -5}),
        Step({OWDemo::comWait, 1000}),
        Step({OWDemo::comMove, 170, 150}),
        Step({OWDemo::comWait, 500}),
        Step({OWDemo::comClick, 0, -45, -25}),
        Step({OWDemo::comWait, 2000}),
        Step({OWDemo::comEnd}),
    });
}

// Zooming, dragging and finding: two hands spread apart over fifteen zoom steps, the hand drags the
// picture, then taps the 5 and the 1.
rt::Value ZoomingDraggingAndFinding() {
    constexpr int ZOOM_STEPS = 15;
    rt::Value program = rt::Value::array({
        Step({OWDemo::comStart}),
        Step({OWDemo::comMove, 150, 100}),
        Step({OWDemo::comWait, 1000}),
        Step({OWDemo::comTouchStart, 500, 300}),
        Step({OWDemo::comWait, 1000}),
    });
    // Zoom steps keep the player in the wait state whose time has already passed, so one is taken
    // per frame; fifteen of 0.01 add 0.15 to the scale.
    for (int i = 0; i < ZOOM_STEPS; ++i) program.asArray().push(Step({OWDemo::comZoom}));
    for (rt::Value step : {
             Step({OWDemo::comWait, 1000}),
             Step({OWDemo::comTouchEnd}),
             Step({OWDemo::comWait, 2000}),
             Step({OWDemo::comTouchMove, 100, 100}),
             Step({OWDemo::comWait, 2000}),
             Step({OWDemo::comMove, 25, 100}),
             Step({OWDemo::comWait, 500}),
             Step({OWDemo::comClick, 4, -10, -25}),
             Step({OWDemo::comWait, 1000}),
             Step({OWDemo::comMove, 130, 180}),
             Step({OWDemo::comWait, 500}),
             Step({OWDemo::comClick, 0, -35, -35}),
             Step({OWDemo::comWait, 2000}),
             Step({OWDemo::comEnd}),
         }) {
        program.asArray().push(step);
    }
    return program;
}

}  // namespace

const rt::Value& DemoPrograms::Program(int page) {
    static const rt::Value programs[PAGES] = {FindingNumbers(), ZoomingDraggingAndFinding()};
    // Out-of-range pages are clamped: -1 gives the first program and 5 the second.
    return programs[std::clamp(page, 0, PAGES - 1)];
}
