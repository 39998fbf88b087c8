/*
 * Builds colour lists in three ways: from literal names, from one colour repeated, or from hues
 * counted in even steps. A computed hue is turned into text before it is pushed, so it has the
 * same form as a literal one. Nothing is cached between calls, and both the order and the number
 * of entries are part of a list's meaning.
 */
#include "UIColours.h"

#include <string>
#include <vector>

namespace {

rt::Value List(std::initializer_list<const char*> names) {
    rt::Value list = rt::Value::array();
    for (const char* name : names) list.asArray().push(name);
    return list;
}

rt::Value Repeated(const char* colour, int count) {
    rt::Value list = rt::Value::array();
    for (int i = 0; i < count; ++i) list.asArray().push(colour);
    return list;
}

// count hues from `first` in steps of `step` degrees, wrapping at 360.
void PushHues(rt::Value& list, int first, int step, int count) {
    // Players starts at 180: i = 5 gives 330, i = 6 gives (180 + 180 + 360) % 360 = 0, and i = 11
    // ends at 150. The added 360 matters only for a negative step, where it keeps the result from
    // going negative while the sum is at least -360.
    for (int i = 0; i < count; ++i) list.asArray().push(std::to_string((first + i * step + 360) % 360));
}

}  // namespace

rt::Value UIColours::GameName() {
    // LayoutCells::ShortenTitleColours erases the first ten entries of the title table by
    // position, so the repeating run of seven has to start at the eleventh entry, "aqua1".
    return List({"aqua1", "yellow", "aqua",   "magenta", "yellow1", "yellow",  "magenta1", "aqua1",
                 "red1",  "green",  "aqua1",  "yellow",  "green",   "red",     "magenta",  "aqua",
                 "white", "aqua1",  "yellow", "green",   "red",     "magenta", "aqua",     "white",
                 "aqua1", "yellow", "green",  "red",     "magenta", "aqua"});
}

rt::Value UIColours::Players() {
    rt::Value list = rt::Value::array();
    for (int pass = 0; pass < 2; ++pass) PushHues(list, 180, 30, 12);
    return list;
}

rt::Value UIColours::Hues24() {
    rt::Value list = rt::Value::array();
    for (int pass = 0; pass < 2; ++pass) PushHues(list, 0, 30, 12);
    return list;
}

rt::Value UIColours::Colors1() {
    rt::Value list =
        List({"30", "0", "90", "60", "150", "120", "210", "180", "270", "240", "330", "300", "330"});
    PushHues(list, 0, 30, 12);
    return list;
}

rt::Value UIColours::Colors2() {
    rt::Value list = rt::Value::array();
    for (int pass = 0; pass < 3; ++pass) {
        // "300" is absent, so the even steps of PushHues could not produce this list; three passes
        // of 11 give 33 entries.
        for (const char* hue : {"330", "270", "240", "210", "180", "150", "120", "90", "60", "30", "0"})
            list.asArray().push(hue);
    }
    return list;
}

rt::Value UIColours::Record() {
    rt::Value list = rt::Value::array();
    for (int pass = 0; pass < 2; ++pass) {
        // The hues are unevenly spaced and end in a literal "360", which PushHues would have
        // wrapped to "0".
        for (const char* hue : {"0", "60", "90", "150", "180", "240", "300", "360"}) list.asArray().push(hue);
    }
    return list;
}

rt::Value UIColours::Results() { return Repeated("yellow", 7); }
rt::Value UIColours::Goal() { return Repeated("60", 27); }

rt::Value UIColours::GameMode() {
    return List({"60",  "30",  "180", "70",  "190", "220", "280", "100", "40", "150",
                 "170", "250", "50",  "260", "140", "330", "300", "350", "80", "120"});
}

rt::Value UIColours::Pause() { return Repeated("120", 33); }
rt::Value UIColours::Find1() { return List({"0", "30", "60", "90"}); }
rt::Value UIColours::Find2() { return List({"150", "180", "210", "240"}); }
rt::Value UIColours::FindO() { return Repeated("240", 4); }
rt::Value UIColours::Game() { return List({"white", "red", "yellow", "green", "aqua", "blue", "magenta"}); }
