/*
 * Turns a header row into a centred one-line text bitmap and derives the spacing and filter that
 * depend on text size. The maker rewrites its short row into the longer row of the general text
 * maker and lets ElementRow build it.
 */
#include "GL.h"

#include <algorithm>
#include <cmath>

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/display/ODisplay.h"
#include "rt/ArtRegistry.h"

namespace {

constexpr int NO_LOWER_BOUND = 0;
constexpr int HEADER_FILTER_HIGH = 90;

double RoundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace

double GL::TextSpacing(double size) { return RoundHalfUp(1 + size / 70); }

// Low must not exceed high, as std::clamp requires. Size 95 rounds up to 100, which a high of 90
// brings down to "text 90".
std::string GL::TextFilter(double size, int low, int high) {
    int rounded = static_cast<int>(RoundHalfUp(size / 10)) * 10;
    return "text " + std::to_string(std::clamp(rounded, low, high));
}

rt::Value GL::Font() { return rt::Value(rt::ArtRegistry::instance().find("UI_OFont")); }

const rt::Value& GL::Header() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        GL::iRegistered();
        double h = row[2].toNumber();
        const std::size_t last = row.asArray().size();  // after the name, index and visibility cells
        rt::Value cells = rt::Value::array(
            {ODisplay::OBitmapTextInRect(), Font(), h, TextSpacing(h), row[4].toString(), "GEL", row[3],
             TextFilter(h, NO_LOWER_BOUND, HEADER_FILTER_HIGH), 1, row[1], h, OGlobal::ScaleFloor(row[5].toNumber()),
             OGlobal::ScaleFloor(row[6].toNumber()), row[last - 3], row[last - 2], row[last - 1]});
        return ElementRow::Build(cells);
    });
    return maker;
}
