// The effect row makers of ODisplay: single effect elements and composites drawn into one bitmap.
#include <cmath>
#include <vector>

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/display/OBitmap.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffects.h"
#include "rt/BitmapData.h"

namespace {

double number(const rt::Value& row, int cell) { return row[cell].toNumber(); }

// The look cells of an effect element: effect name, colour, filter, strength.
struct Look {
    // Held as raw row values, not converted, so element() puts them into the new row just as the
    // source row had them.
    rt::Value effect, colour, filter, strength;
};

// The four look cells from `first` on.
Look lookAt(const rt::Value& row, int first) { return {row[first], row[first + 1], row[first + 2], row[first + 3]}; }

// The look of a composite's part: the composite's effect with the part's colour, filter and strength.
Look partLook(const rt::Value& row, int effect, int colour) {
    // The effect cell stands apart from the other three, which must be adjacent. With effect 5 and
    // colour 9, the look is cells 5, 9, 10 and 11.
    return {row[effect], row[colour], row[colour + 1], row[colour + 2]};
}

// Builds a row in the OBitmapMake layout: spec in cell 1, scale in 2, look in 3 to 6, x in 7 and y
// in 8. single() and layered() read the position from cells 7 and 8 by number, so a change of this
// order must be made there too.
rt::Value element(rt::Value spec, rt::Value scale, const Look& look, rt::Value x, rt::Value y) {
    return rt::Value::array({ODisplay::OBitmapMake(), std::move(spec), std::move(scale), look.effect, look.colour,
                             look.filter, look.strength, std::move(x), std::move(y)});
}

// Takes a row in the layout of element(). Only the position is read here; the whole row goes to
// OEffects::Make, which supplies the art.
std::shared_ptr<OBitmap> single(const rt::Value& element) {
    return std::make_shared<OBitmap>(OEffects::Make(element), number(element, 7), number(element, 8));
}

// Draws every further layer into the first one's bitmap at its own place; the first fixes the canvas.
// Without layers, or without art for the first one, there is no canvas: the result shows nothing.
std::shared_ptr<OBitmap> layered(const std::vector<rt::Value>& layers) {
    if (layers.empty()) return std::make_shared<OBitmap>();
    const rt::Value& bottom = layers.front();
    auto first = OEffects::Make(bottom);
    if (first && first->iBM) {
        double scale = OGlobal::Scale();
        // The left and top edges of the first bitmap in pixels: design position times scale, plus
        // the bitmap's own offset. Further layers are placed relative to this corner.
        double ox = first->iX + number(bottom, 7) * scale, oy = first->iY + number(bottom, 8) * scale;
        for (std::size_t i = 1; i < layers.size(); ++i) {
            // The look is requested before the Preparing test, so a preparing pass still asks for
            // each further layer and only leaves out the copying.
            auto part = OEffects::Look(layers[i]);
            if (!part || !part->iBM || OEffects::Preparing()) continue;  // a draft is never shown
            // Both edges should be whole pixels, so rounding only removes floating-point residue.
            // At scale 1.5, a first layer at x 10 with iX -1 starts at 14; a layer at x 13 with iX
            // -1.5 starts at 18, so it is copied to column 4.
            rt::Point corner{std::round(number(layers[i], 7) * scale + part->iX - ox),
                             std::round(number(layers[i], 8) * scale + part->iY - oy)};
            // The last argument merges by alpha, so the layers below stay visible through
            // transparent pixels. Without it the copied rectangle would replace them.
            first->iBM->copyPixels(*part->iBM, part->iBM->rect(), corner, nullptr, {}, true);
        }
    }
    // The result takes the design position of the bottom layer, because its bitmap and offset
    // belong to that layer.
    return std::make_shared<OBitmap>(first, number(bottom, 7), number(bottom, 8));
}

rt::Value spec(std::initializer_list<rt::Value> cells) { return rt::Value::array(cells); }

// The part specs of the frames.
rt::Value roundRing(const rt::Value& row) {
    // Serves both the plain ring row and the frames, since both keep w, h, corner and border in
    // cells 1 to 4. The other ring and line specs below rely on the same order.
    return spec({ODisplay::SpriteRoundBorder(), row[1], row[2], row[3], row[4]});
}
rt::Value roundFill(const rt::Value& row) {
    double border = number(row, 4);
    // The corner is 2 less than that of the ring's inner edge. A 100 x 40 frame with corner 20 and
    // border 4 gets a 92 x 32 fill with corner 14, while the ring's inner corner is 16.
    return spec({ODisplay::SpriteRoundRect(), number(row, 1) - 2 * border, number(row, 2) - 2 * border,
                 number(row, 3) - border - 2});
}
rt::Value angleRing(const rt::Value& row) {
    return spec({ODisplay::SpriteAngleBorder(), row[1], row[2], row[3], row[4]});
}
rt::Value angleFill(const rt::Value& row) {
    double w = number(row, 1), border = number(row, 4);
    // The cut shrinks in proportion to the width, which matches the ring's inner octagon: w 100,
    // border 5 and cut 20 give a width of 90 and a cut of 18. The width is a divisor and must not
    // be 0.
    return spec({ODisplay::SpriteAngleRect(), w - 2 * border, number(row, 2) - 2 * border,
                 number(row, 3) * (w - 2 * border) / w});
}
rt::Value xBorder(const rt::Value& row) { return spec({ODisplay::SpriteXBorder(), row[1], row[2], row[3], row[4]}); }
// The text of cells font on, centred in the row's w x h.
rt::Value textInBox(const rt::Value& row, int font) {
    return spec({ODisplay::SpriteTextInRect(), row[font], row[font + 1], row[font + 2], row[font + 3], row[1], row[2]});
}
// The art of cell `art` at the scale of the next cell, centred in the row's w x h, as an element.
rt::Value artInBox(const rt::Value& row, int art, const rt::Value& x, const rt::Value& y) {
    rt::Value fitted =
        spec({ODisplay::SpriteInRect(), spec({ODisplay::SpriteLib(), row[art]}), row[art + 1], row[1], row[2]});
    // The scale is given twice on purpose: SpriteInRect needs it to centre the art, and
    // rasterising replaces the art's own scale with the element's, so both must be the same value.
    return element(fitted, row[art + 1], lookAt(row, art + 2), x, y);
}

// A row maker that draws the layers `layersOf` lists for a row.
rt::Value layeredMaker(std::vector<rt::Value> (*layersOf)(const rt::Value& row)) {
    return ElementRow::Maker([layersOf](const rt::Value& row) { return layered(layersOf(row)); });
}

// A row maker that draws one element of spec `specOf` at scale 1 with the look from cell `look`.
rt::Value singleMaker(rt::Value (*specOf)(const rt::Value& row), int look) {
    // Position cells must directly follow the four look cells: with look 4, x and y are read from
    // cells 8 and 9. Rows with other cells in between need a maker of their own.
    return ElementRow::Maker([specOf, look](const rt::Value& row) {
        return single(element(specOf(row), 1, lookAt(row, look), row[look + 4], row[look + 5]));
    });
}

// The ring, fill (or fill, ring) and a top layer of the frames with w, h, corner or cut, border,
// effect, ring look and fill look in cells 1 to 11.
std::vector<rt::Value> frame(const rt::Value& row, rt::Value ring, rt::Value fill, bool fillFirst, const rt::Value& x,
                             const rt::Value& y) {
    double border = number(row, 4);
    rt::Value ringLayer = element(std::move(ring), 1, partLook(row, 5, 6), x, y);
    // The fill is inset by the border, so its position moves by the same amount that its size was
    // reduced on each side.
    rt::Value fillLayer =
        element(std::move(fill), 1, partLook(row, 5, 9), x.toNumber() + border, y.toNumber() + border);
    // The order decides more than what lies on top: the first layer also sets the canvas and the
    // position of the composite.
    if (fillFirst) return {fillLayer, ringLayer};
    return {ringLayer, fillLayer};
}

}  // namespace

const rt::Value& ODisplay::OBitmapMake() {
    // Made on the first call and then shared, so a static row table in another file can use it
    // whatever the initialisation order. The other makers here work the same way.
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) { return single(row); });
    return maker;
}

const rt::Value& ODisplay::OBitmapList() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        // Each item must have the layout of element(), as layered() reads fixed cells and does not
        // call the item's own maker. A cell that is no array counts as an empty list and gives an
        // element that shows nothing.
        return layered(row[1].isArray() ? row[1].asArray().items : std::vector<rt::Value>{});
    });
    return maker;
}

const rt::Value& ODisplay::OBitmapSpriteFillRect() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        rt::Value fill = spec({SpriteFillRect(), row[3], row[1], row[2]});
        // The art is made once here just to learn the scale SpriteFillRect chooses, which the
        // element's scale cell must repeat. Unscaled art of 50 x 20 for a 100 x 40 box gives 2;
        // when nothing is made, 1 is used.
        auto measured = MakeArt(fill);
        double scale = measured ? measured->scaleX() : 1;
        return single(element(fill, scale, lookAt(row, 4), row[8], row[9]));
    });
    return maker;
}

const rt::Value& ODisplay::OBitmapRoundRect() {
    static const rt::Value maker = singleMaker(
        [](const rt::Value& row) {
            return spec({SpriteRoundRect(), row[1], row[2], row[3]});
        },
        4);
    return maker;
}

const rt::Value& ODisplay::OBitmapRoundBorder() {
    static const rt::Value maker = singleMaker(roundRing, 5);
    return maker;
}

const rt::Value& ODisplay::OBitmapAngleRect() {
    static const rt::Value maker = singleMaker(
        [](const rt::Value& row) {
            return spec({SpriteAngleRect(), row[1], row[2], row[3]});
        },
        4);
    return maker;
}

const rt::Value& ODisplay::OBitmapAngleBorder() {
    static const rt::Value maker = singleMaker(angleRing, 5);
    return maker;
}

const rt::Value& ODisplay::OBitmapXBorder() {
    static const rt::Value maker = singleMaker(xBorder, 5);
    return maker;
}

const rt::Value& ODisplay::OBitmapText() {
    static const rt::Value maker = singleMaker(
        [](const rt::Value& row) {
            return spec({SpriteText(), row[1], row[2], row[3], row[4]});
        },
        5);
    return maker;
}

const rt::Value& ODisplay::OBitmapTextInRect() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        // The box size in cells 9 and 10 stands between the look and the position, so singleMaker
        // does not fit this row.
        rt::Value text = spec({SpriteTextInRect(), row[1], row[2], row[3], row[4], row[9], row[10]});
        return single(element(text, 1, lookAt(row, 5), row[11], row[12]));
    });
    return maker;
}

const rt::Value& ODisplay::OBitmapTextAlign() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        // The alignment codes come before the look, but the box size comes after it, in cells 11
        // and 12.
        rt::Value text = spec({SpriteTextAlign(), row[1], row[2], row[3], row[4], row[5], row[6], row[11], row[12]});
        return single(element(text, 1, lookAt(row, 7), row[13], row[14]));
    });
    return maker;
}

const rt::Value& ODisplay::OBitmapRoundFrame() {
    static const rt::Value maker = layeredMaker(
        [](const rt::Value& row) { return frame(row, roundRing(row), roundFill(row), false, row[12], row[13]); });
    return maker;
}

const rt::Value& ODisplay::OBitmapAngleFrame() {
    static const rt::Value maker = layeredMaker(
        [](const rt::Value& row) { return frame(row, angleRing(row), angleFill(row), false, row[12], row[13]); });
    return maker;
}

const rt::Value& ODisplay::OBitmapRoundFrameText() {
    static const rt::Value maker = layeredMaker([](const rt::Value& row) {
        rt::Value text = element(textInBox(row, 12), 1, lookAt(row, 16), row[20], row[21]);
        // Without a border there is no ring, and roundFill would still take 2 off the corner, so
        // the fill uses the row's corner unchanged. It is then the bottom layer and sets the
        // canvas. The ring look cells 6 to 8 go unread but must be present to keep the later cells
        // in place.
        if (number(row, 4) == 0) {
            rt::Value fill = spec({SpriteRoundRect(), row[1], row[2], row[3]});
            return std::vector<rt::Value>{element(fill, 1, partLook(row, 5, 9), row[20], row[21]), text};
        }
        auto layers = frame(row, roundRing(row), roundFill(row), false, row[20], row[21]);
        layers.push_back(text);
        return layers;
    });
    return maker;
}

const rt::Value& ODisplay::OBitmapAngleFrameText() {
    static const rt::Value maker = layeredMaker([](const rt::Value& row) {
        auto layers = frame(row, angleRing(row), angleFill(row), true, row[20], row[21]);
        // The text is centred in the full w x h at the row's own position, not in the inset fill,
        // and is added last so that it lies on top.
        layers.push_back(element(textInBox(row, 12), 1, lookAt(row, 16), row[20], row[21]));
        return layers;
    });
    return maker;
}

const rt::Value& ODisplay::OBitmapXBorderText() {
    static const rt::Value maker = layeredMaker([](const rt::Value& row) {
        // Lines and text each carry a complete look with its own effect, in cells 5 to 8 and 13 to
        // 16, so lookAt serves for both instead of partLook.
        return std::vector<rt::Value>{element(xBorder(row), 1, lookAt(row, 5), row[17], row[18]),
                                      element(textInBox(row, 9), 1, lookAt(row, 13), row[17], row[18])};
    });
    return maker;
}

const rt::Value& ODisplay::OBitmapRoundFrameSprite() {
    static const rt::Value maker = layeredMaker([](const rt::Value& row) {
        auto layers = frame(row, roundRing(row), roundFill(row), false, row[18], row[19]);
        // The art takes cells 12 to 17: art, scale, then its four look cells. That is why the
        // position, shared by all layers, starts at cell 18.
        layers.push_back(artInBox(row, 12, row[18], row[19]));
        return layers;
    });
    return maker;
}

const rt::Value& ODisplay::OBitmapAngleFrameSprite() {
    static const rt::Value maker = layeredMaker([](const rt::Value& row) {
        auto layers = frame(row, angleRing(row), angleFill(row), true, row[18], row[19]);
        layers.push_back(artInBox(row, 12, row[18], row[19]));
        return layers;
    });
    return maker;
}

const rt::Value& ODisplay::OBitmapXBorderSprite() {
    static const rt::Value maker = layeredMaker([](const rt::Value& row) {
        // With no fill and no second look for the lines, the art already starts at cell 9 and the
        // position at cell 15.
        return std::vector<rt::Value>{element(xBorder(row), 1, lookAt(row, 5), row[15], row[16]),
                                      artInBox(row, 9, row[15], row[16])};
    });
    return maker;
}
