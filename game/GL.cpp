/*
 * Turns two constant tables, one of colours and one of filter settings, into named records and
 * hands them to OEffects under the key of one gel effect. Register puts the effect in first, then
 * walks both tables and derives two further filters from each text row on the way. iRegistered
 * wraps that work so that it runs once, on first use, and later callers get the stored result. The
 * tables never change; the state that does is the registry behind OEffects.
 */
#include "GL.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/effects/OEffectGelSimple.h"
#include "engine/display/effects/OEffects.h"

namespace {

constexpr const char* GEL = "GEL";

// Rows of COLOURS fill these fields by position, so the order here must match the order of the
// numbers there.
struct ColourPreset {
    const char* name;
    double iCH, iCS, iCB, iSH, iSS, iSB;
};

// The twelve hues step by 30 degrees; the hue of the glows' second tone (iSH) is kept with them.
constexpr ColourPreset COLOURS[] = {
    {"red", 0, 0.5, 0.99, 345, 0.9, 0.6},       {"red1", 30, 0.5, 0.99, 45, 0.9, 0.6},
    {"yellow", 60, 0.6, 0.99, 45, 0.9, 0.6},    {"yellow1", 90, 0.6, 0.99, 105, 0.9, 0.6},
    {"green", 120, 0.5, 0.99, 105, 0.9, 0.6},   {"green1", 150, 0.5, 0.99, 165, 0.9, 0.6},
    {"aqua", 180, 0.4, 0.99, 165, 0.9, 0.6},    {"aqua1", 210, 0.4, 0.99, 225, 0.9, 0.6},
    {"blue", 240, 0.3, 0.99, 225, 0.9, 0.6},    {"blue1", 270, 0.3, 0.99, 295, 0.9, 0.6},
    {"magenta", 300, 0.4, 0.99, 295, 0.9, 0.6}, {"magenta1", 330, 0.4, 0.99, 345, 0.9, 0.6},
    {"white", 0, 0, 0.97, 0, 0, 0.7},
};

// The look reads iBorder, iAngle and iF0SD; the other fields travel with the preset.
constexpr const char* FILTER_FIELDS[] = {"iBorder", "iAngle",  "iF0SD",   "iF0SB",   "iF1SD",
                                         "iF1SB",   "iF1GB",   "iF1GA",   "iF2GGD1", "iF2GGB1",
                                         "iF2GGC1", "iF2GGD2", "iF2GGB2", "iF2GGC2", "iF2B"};
// Counted from the name list, so a new name widens each preset row. A row left one number short
// still compiles and gets 0 in its last field; one number too many does not compile.
constexpr int FILTER_FIELD_COUNT = sizeof FILTER_FIELDS / sizeof *FILTER_FIELDS;

struct FilterPreset {
    const char* name;
    double values[FILTER_FIELD_COUNT];
};

constexpr FilterPreset FILTERS[] = {
    {"bpanel", {24, 90, 16, 11, 16, 23, 8, 0.5, -4, 18, 230, 4, 16, 170, 2}},
    {"text 18", {8, 90, 3, 6, 5, 6, 1, 1, 0, 3, 240, 3, 4, 130, 2}},
    {"text 20", {8, 90, 3, 6, 5, 6, 1, 1, 0, 3, 240, 3, 4, 130, 2}},
    {"text 30", {8, 90, 3, 6, 5, 6, 1, 1, 0, 3, 240, 3, 4, 130, 2}},
    {"text 40", {8, 90, 4, 8, 6, 7, 1, 1, 0, 5, 230, 3, 6, 170, 2}},
    {"text 50", {12, 90, 5, 10, 7, 8, 1, 1, -1, 6, 240, 4, 6, 130, 2}},
    {"text 60", {14, 90, 6, 12, 8, 10, 1, 1, -1, 8, 230, 4, 8, 150, 2}},
    {"text 70", {14, 90, 6, 12, 9, 10, 1, 1, -1, 10, 230, 4, 10, 155, 2}},
    {"text 80", {15, 90, 7, 13, 11, 11, 1, 1, -2, 12, 230, 4, 12, 160, 2}},
    {"text 90", {16, 90, 8, 14, 12, 12, 1, 1, -2, 14, 230, 4, 14, 170, 2}},
    {"spanel", {16, 90, 8, 14, 12, 12, 6, 0.5, -2, 14, 230, 4, 14, 170, 2}},
    {"border", {8, 60, 3, 6, 6, 4, 2, 0.25, 0.2, 3, 240, 3, 4, 150, 2}},
    {"bpanel ns", {8, 90, 0, 11, 16, 23, 8, 0.5, -4, 18, 230, 4, 16, 170, 2}},
    {"spanel ns", {16, 90, 0, 16, 12, 16, 6, 0.5, -2, 14, 230, 4, 12, 180, 2}},
    {"border ns", {8, 60, 0, 6, 6, 4, 2, 0.25, 0.2, 3, 240, 3, 4, 150, 2}},
};

// A caption's tone as a share of its colour's brightness.
constexpr double CAPTION_SHADE = 0.45;

rt::Value colourRecord(const ColourPreset& preset) {
    return rt::Value::object({{"iCH", preset.iCH},
                              {"iCS", preset.iCS},
                              {"iCB", preset.iCB},
                              {"iSH", preset.iSH},
                              {"iSS", preset.iSS},
                              {"iSB", preset.iSB}});
}

rt::Value filterRecord(const FilterPreset& preset) {
    rt::Value record = rt::Value::object();
    // Name and number are paired by index alone: for "border", index 0 gives iBorder 8 and index 1
    // gives iAngle 60. Reordering one list without the other would misassign settings silently.
    for (int i = 0; i < FILTER_FIELD_COUNT; ++i) record.asObject().set(FILTER_FIELDS[i], preset.values[i]);
    return record;
}

}  // namespace

bool GL::Register() {
    // The effect first: presets given for an effect that is not registered are ignored.
    OEffects::RegisterEffect(GEL, std::make_shared<OEffectGelSimple>());
    for (const ColourPreset& colour : COLOURS) OEffects::RegisterColor(GEL, colour.name, colourRecord(colour));
    for (const FilterPreset& filter : FILTERS) {
        OEffects::RegisterFilter(GEL, filter.name, filterRecord(filter));
        const std::string_view name = filter.name;
        if (!name.starts_with(TEXT_LOOK)) continue;
        // Takes what follows the first space: "text 40" has it at 4, so size is "40" and the extra
        // filters are "caption 40" and "plate 40".
        const std::string_view size = name.substr(name.find(' ') + 1);
        rt::Value caption = filterRecord(filter), plate = filterRecord(filter);
        caption.asObject().set("iShade", CAPTION_SHADE);
        plate.asObject().set("iPlate", PLATE_OPACITY);
        OEffects::RegisterFilter(GEL, std::string(CAPTION_LOOK) + " " + std::string(size), std::move(caption));
        OEffects::RegisterFilter(GEL, std::string(PLATE_LOOK) + " " + std::string(size), std::move(plate));
    }
    return true;
}

bool GL::iRegistered() {
    // The initialiser runs on the first call only. Register must not call back into iRegistered,
    // since re-entering the initialiser of a static is undefined.
    static const bool registered = Register();
    return registered;
}
