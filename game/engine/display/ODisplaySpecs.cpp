// The spec makers of ODisplay: silhouettes, texts and placements in design units.
#include <algorithm>
#include <numbers>

#include "engine/display/ElementRow.h"
#include "engine/display/ODisplay.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace {

using Art = std::shared_ptr<rt::DisplayObject>;

double number(const rt::Value& spec, int cell) { return spec[cell].toNumber(); }

// A container whose drawing is filled in black.
std::shared_ptr<rt::Sprite> blackFill() {
    auto art = std::make_shared<rt::Sprite>();
    // The fill is left open for the caller: shapes drawn next belong to one fill, and that is what
    // lets the second shape of a border cut a hole into the first.
    art->graphics().beginFill(0);
    return art;
}

// Walks clockwise from the left end of the top edge and closes on its starting point. A cut of 0
// gives a plain rectangle; a cut above half of the shorter side makes the edges cross.
void drawOctagon(rt::Graphics& graphics, double x, double y, double w, double h, double cut) {
    graphics.moveTo(x + cut, y);
    graphics.lineTo(x + w - cut, y);
    graphics.lineTo(x + w, y + cut);
    graphics.lineTo(x + w, y + h - cut);
    graphics.lineTo(x + w - cut, y + h);
    graphics.lineTo(x + cut, y + h);
    graphics.lineTo(x, y + h - cut);
    graphics.lineTo(x, y + cut);
    graphics.lineTo(x + cut, y);
}

// The art's bounds in the space it is placed in (its content through its own transform).
rt::Rectangle placedBounds(const rt::DisplayObject& art) {
    rt::Rectangle content = art.contentBounds(true);
    // Empty content has no extent to transform, so it counts as a point at the art's position, and
    // centring it moves it by half of the room.
    if (content.isEmpty()) return {art.x(), art.y(), 0, 0};
    return art.localToParentMatrix().transformBounds(content);
}

void moveBy(rt::DisplayObject& art, double dx, double dy) {
    art.setX(art.x() + dx);
    art.setY(art.y() + dy);
}

// How far an alignment code moves art of that extent within `room`.
double alignShift(int code, double room, double extent) {
    // With room 100 and extent 40 the centre code moves by 30 and the end code by 60. Art larger
    // than the room gets a negative shift: an extent of 120 moves by -10 when centred and sticks
    // out equally on both sides.
    if (code == ODisplay::ALIGN_CENTER) return (room - extent) / 2;
    if (code == ODisplay::ALIGN_END) return room - extent;
    return 0;
}

// The made art at that scale, moved per axis by the alignment codes within w x h.
Art placeScaled(const rt::Value& spec, double scale, int hAlign, int vAlign, double w, double h) {
    auto art = ODisplay::MakeArt(spec);
    if (!art) return nullptr;
    // The scale is set before measuring, since the bounds are taken through the art's transform
    // and the shift must fit the final size.
    art->setScale(scale);
    rt::Rectangle bounds = placedBounds(*art);
    // Just the size of the bounds counts, not where they start, and the shift is added to the
    // art's present position. Content 40 wide that starts at x 5 is moved by 30 in a box of 100
    // and covers 35 to 75.
    moveBy(*art, alignShift(hAlign, w, bounds.width), alignShift(vAlign, h, bounds.height));
    return art;
}

rt::Value textSpec(const rt::Value& spec) {
    // Copies the four text cells; the alignment and box cells behind them are read by the caller,
    // not by SpriteText.
    return rt::Value::array({ODisplay::SpriteText(), spec[1], spec[2], spec[3], spec[4]});
}

}  // namespace

const rt::Value& ODisplay::SpriteLib() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) { return ArtObject(spec[1]); });
    return maker;
}

const rt::Value& ODisplay::SpriteLibList() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) -> Art {
        auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ArtObject(spec[1]));
        int index = spec[2].toInt();
        // Art that is no container gives nothing, just like an index out of range. The check comes
        // first because getChildAt is called with the index as it stands.
        if (!art || index < 0 || index >= art->numChildren()) return nullptr;
        return art->getChildAt(index);
    });
    return maker;
}

const rt::Value& ODisplay::SpriteRect() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        auto art = blackFill();
        art->graphics().drawRect(0, 0, number(spec, 1), number(spec, 2));
        return art;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteRoundRect() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        auto art = blackFill();
        art->graphics().drawRoundRect(0, 0, number(spec, 1), number(spec, 2), number(spec, 3));
        return art;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteAngleRect() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        auto art = blackFill();
        drawOctagon(art->graphics(), 0, 0, number(spec, 1), number(spec, 2), number(spec, 3));
        return art;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteRoundBorder() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        double w = number(spec, 1), h = number(spec, 2), corner = number(spec, 3), border = number(spec, 4);
        auto art = blackFill();
        art->graphics().drawRoundRect(0, 0, w, h, corner);
        // The inner shape joins the fill opened in blackFill, so the area covered twice is left
        // empty. Ending the fill between the two would paint a solid rectangle.
        art->graphics().drawRoundRect(border, border, w - 2 * border, h - 2 * border, corner - border);
        return art;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteAngleBorder() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        double w = number(spec, 1), h = number(spec, 2), cut = number(spec, 3), border = number(spec, 4);
        double innerW = w - 2 * border;
        auto art = blackFill();
        drawOctagon(art->graphics(), 0, 0, w, h, cut);
        // The inner cut shrinks with the width: w 60, border 6 and cut 10 give an inner width of
        // 48 and a cut of 8. w must not be 0. angleFill uses the same formula to fill this hole.
        drawOctagon(art->graphics(), border, border, innerW, h - 2 * border, cut * innerW / w);
        return art;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteXBorder() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        double w = number(spec, 1), h = number(spec, 2), offset = number(spec, 3);
        auto art = std::make_shared<rt::Sprite>();
        rt::Graphics& graphics = art->graphics();
        // A stroke lies half on each side of its path, so offset 4 with thickness 2 covers 3 to 5.
        // The lines run to the outer edges and cross near the corners.
        graphics.lineStyle(number(spec, 4), 0);
        auto line = [&](double x0, double y0, double x1, double y1) {
            graphics.moveTo(x0, y0);
            graphics.lineTo(x1, y1);
        };
        line(0, offset, w, offset);
        line(0, h - offset, w, h - offset);
        line(offset, 0, offset, h);
        line(w - offset, 0, w - offset, h);
        return art;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteText() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) -> Art {
        auto art = ArtObject(spec[1]);
        // The text is written into the art itself, so an art object used by several specs shows
        // the text set last.
        if (!art || !SetText(*art, number(spec, 2), number(spec, 3), spec[4].toString())) return nullptr;
        return art;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteInRect() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        return placeScaled(spec[1], number(spec, 2), ALIGN_CENTER, ALIGN_CENTER, number(spec, 3), number(spec, 4));
    });
    return maker;
}

const rt::Value& ODisplay::SpriteAlign() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        return placeScaled(spec[1], number(spec, 2), spec[3].toInt(), spec[4].toInt(), number(spec, 5),
                           number(spec, 6));
    });
    return maker;
}

const rt::Value& ODisplay::SpriteTextInRect() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        // Scale 1 is set on the font art as well, replacing any scale it had before it is
        // measured.
        return placeScaled(textSpec(spec), 1, ALIGN_CENTER, ALIGN_CENTER, number(spec, 5), number(spec, 6));
    });
    return maker;
}

const rt::Value& ODisplay::SpriteTextAlign() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        return placeScaled(textSpec(spec), 1, spec[5].toInt(), spec[6].toInt(), number(spec, 7), number(spec, 8));
    });
    return maker;
}

const rt::Value& ODisplay::SpriteFillRect() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) -> Art {
        auto art = MakeArt(spec[1]);
        if (!art) return nullptr;
        double w = number(spec, 2), h = number(spec, 3);
        rt::Rectangle before = placedBounds(*art);
        // The larger side of the art is matched to the larger side of the box, so the other axis
        // may stick out. Art of 20 x 50 at scale 1 in a box of 100 x 60 gets scale 2, becomes 40 x
        // 100 and is moved by (30, -20). The art needs a size above 0, as its larger side is the
        // divisor.
        art->setScale(std::max(w, h) / std::max(before.width, before.height));
        // Measured again because the shift depends on the scaled size.
        rt::Rectangle after = placedBounds(*art);
        moveBy(*art, (w - after.width) / 2, (h - after.height) / 2);
        return art;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteScale() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) -> Art {
        auto art = MakeArt(spec[1]);
        if (art) art->setScale(number(spec, 2));
        return art;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteScaleRotate() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) -> Art {
        auto art = MakeArt(spec[1]);
        if (!art) return nullptr;
        // The pivot is given in unscaled units, but the rotation comes after the scaling, so it is
        // scaled too: (10, 5) at scale 2 becomes (20, 10). Moving it to the origin, rotating and
        // moving it back leaves that point in place.
        double scale = number(spec, 2), px = number(spec, 4) * scale, py = number(spec, 5) * scale;
        rt::Matrix matrix = rt::Matrix::scaling(scale, scale);
        matrix.translate(-px, -py);
        matrix.rotate(number(spec, 3) * std::numbers::pi / 180);
        matrix.translate(px, py);
        // This replaces the art's whole transform, including any position its maker gave it.
        art->setMatrix(matrix);
        // The holder keeps its own plain transform, so a scale set on it later leaves the rotation
        // matrix of the art inside untouched.
        auto holder = std::make_shared<rt::Sprite>();
        holder->addChild(art);
        return holder;
    });
    return maker;
}

const rt::Value& ODisplay::SpriteErase() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
        auto layer = std::make_shared<rt::Sprite>();
        // The erase mode acts on the group it is drawn in. The layer mode makes this sprite such a
        // group; without it the eraser would not be confined to the art.
        layer->setBlendMode(rt::BlendMode::Layer);
        if (auto art = MakeArt(spec[1])) layer->addChild(art);
        // The eraser is added after the art because it cuts what is already drawn. If it makes
        // nothing, the art stays whole.
        if (auto eraser = MakeArt(spec[2])) {
            eraser->setBlendMode(rt::BlendMode::Erase);
            layer->addChild(eraser);
        }
        // The outer holder takes the placement and scale set later, while the blend mode stays on
        // the layer within. It is returned even if both specs make nothing.
        auto holder = std::make_shared<rt::Sprite>();
        holder->addChild(layer);
        return holder;
    });
    return maker;
}
