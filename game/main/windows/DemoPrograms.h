#pragma once
// The two demonstrations of the instructions window, as programs for the demo player (OWDemo): the
// first finds three numbers at the field's starting zoom; the second pinch-zooms about the picture
// point (500, 300), drags the picture and finds two numbers in the zoomed view. The hand's click
// points match the demo picture's art (the level art tests check them). The programs are shared
// constants: the player plays a copy.
#include "rt/Value.h"

struct DemoPrograms {
    static constexpr int PAGES = 2;

    // The program of instruction page 0 or 1.
    static const rt::Value& Program(int page);
};
