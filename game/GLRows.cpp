/*
 * Supplies the plumbing the skin's makers share: wrapping a maker function, completing rows with
 * their trailing cells, building them, and snapping positions. A maker typically assembles rows
 * here, hands them to an element and places that element last.
 */
#include "GLRows.h"

#include "GL.h"
#include "engine/core/OGlobal.h"
#include "engine/display/IDisplayObject.h"
#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "rt/DisplayObject.h"

namespace gl {

namespace {

rt::Value WithTrailingCells(rt::Value row, rt::Value name, bool visible) {
    row.asArray().push(std::move(name));
    row.asArray().push(0);
    row.asArray().push(visible);
    return row;
}

// The shape is built but starts hidden; the owning element finds it by the name "iHit".
rt::Value HitRow(rt::Value spec) {
    return Row({OSprite::Make(), rt::Value::array({std::move(spec)}), 0, 0}, "iHit", false);
}

}  // namespace

rt::Value Maker(ElementRow::MakerFunction make) {
    return ElementRow::Maker([make = std::move(make)](const rt::Value& row) {
        // Runs before every build, so registration is in place before the maker function uses the
        // skin's art.
        GL::iRegistered();
        return make(row);
    });
}

rt::Value Row(std::initializer_list<rt::Value> cells, rt::Value name, bool visible) {
    return WithTrailingCells(rt::Value::array(cells), std::move(name), visible);
}

rt::Value GroupedRow(std::initializer_list<std::initializer_list<rt::Value>> groups) {
    rt::Value row = rt::Value::array();
    for (const auto& group : groups) {
        for (const rt::Value& cell : group) row.asArray().push(cell);
    }
    return WithTrailingCells(std::move(row), nullptr, true);
}

std::shared_ptr<rt::DisplayObject> Build(std::initializer_list<rt::Value> cells) {
    return ElementRow::Build(Row(cells));
}

double Snap(const rt::Value& value) { return OGlobal::ScaleFloor(value.toNumber()); }

std::shared_ptr<rt::DisplayObject> PlaceSnapped(std::shared_ptr<rt::DisplayObject> element, const rt::Value& x,
                                                const rt::Value& y) {
    // An element without this interface, or a null one, is returned unplaced.
    if (auto* positioned = dynamic_cast<IDisplayObject*>(element.get())) positioned->Pos(Snap(x), Snap(y));
    return element;
}

rt::Value HitRect(double w, double h) {
    // Hit shapes are sized in pixels: 100 units at scale 1.5 become 150.
    double scale = OGlobal::Scale();
    return HitRow(rt::Value::array({ODisplay::SpriteRect(), w * scale, h * scale}));
}

rt::Value HitRoundRect(double w, double h, double corner) {
    double scale = OGlobal::Scale();
    return HitRow(rt::Value::array({ODisplay::SpriteRoundRect(), w * scale, h * scale, corner * scale}));
}

}  // namespace gl
