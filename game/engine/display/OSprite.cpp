/*
 * Keeps the unscaled position in iX and iY, passes the scaled one to the display base, and builds
 * or empties whole trees of children, through ElementRow and by recursion.
 */
#include "engine/display/OSprite.h"

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"

const rt::Value& OSprite::Make() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        auto sprite = std::make_shared<OSprite>();
        const rt::Value& specs = row[1];
        if (specs.isArray()) {
            for (std::size_t i = 0; i < specs.asArray().size(); ++i) sprite->addChild(ElementRow::Build(specs[i]));
        }
        sprite->Pos(row[2].toNumber(), row[3].toNumber());
        return sprite;
    });
    return maker;
}

double OSprite::prWidth() const { return width() / OGlobal::Scale(); }

double OSprite::prHeight() const { return height() / OGlobal::Scale(); }

// The position setters and Move all end here, so stored and displayed values change together: at
// scale 1.5, x = 10 is kept as 10 and shown at 15.
void OSprite::Pos(double x, double y) {
    iX = x;
    iY = y;
    setX(x * OGlobal::Scale());
    setY(y * OGlobal::Scale());
}

void OSprite::Free() { FreeChildren(*this); }

void OSprite::FreeChildren(rt::DisplayObjectContainer& container) {
    while (container.numChildren() > 0) {
        auto child = container.getChildAt(0);
        if (auto* sprite = dynamic_cast<OSprite*>(child.get())) {
            sprite->Free();
        } else if (auto* plain = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) {
            FreeChildren(*plain);
        }
        // Free is virtual and may already have detached the child, so its parent is checked first.
        if (child->parent() == &container) container.removeChild(child.get());
    }
}
