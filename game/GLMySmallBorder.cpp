/*
 * Builds a thin rounded ring by expanding a short row of size, colour and position into a full
 * border row for ElementRow.
 */
#include "GL.h"

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/display/ODisplay.h"

namespace {

constexpr int BORDER_CORNER = 24;
constexpr int BORDER_RING = 4;

}  // namespace

const rt::Value& GL::MySmallBorder() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        GL::iRegistered();
        // Counting from the end keeps the trailing cells right if the row grows.
        const std::size_t last = row.asArray().size();  // after the name, index and visibility cells
        rt::Value cells = rt::Value::array(
            {ODisplay::OBitmapRoundBorder(), row[1], row[2], BORDER_CORNER, BORDER_RING, "GEL", row[3], "border", 1,
             OGlobal::ScaleFloor(row[4].toNumber()), OGlobal::ScaleFloor(row[5].toNumber()), row[last - 3],
             row[last - 2], row[last - 1]});
        return ElementRow::Build(cells);
    });
    return maker;
}
