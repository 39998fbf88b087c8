/*
 * Positions are kept in design units, and Pos turns them into pixels by adding the offset stored
 * in the OBM. Changes of art go through Init, which ends in Pos, so the offset in use belongs to
 * the art shown. The row makers at the end read their cells by position and mostly end in
 * effectOf, which leads to MakeEffect.
 */
#include "engine/display/OBitmap.h"

#include <algorithm>

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffects.h"
#include "rt/BitmapData.h"
#include "rt/DisplayObjectContainer.h"

OBitmap::OBitmap(std::shared_ptr<OBM> obm, double x, double y) : iX(x), iY(y) { Init(std::move(obm)); }

void OBitmap::Init(std::shared_ptr<OBM> obm) {
    // Must be set before Pos, which reads the new art's offset.
    iOBM = std::move(obm);
    setBitmapData(iOBM ? iOBM->iBM : nullptr);
    Pos(iX, iY);
}

// The OBM holds pixels, so they are divided back into design units.
double OBitmap::prWidth() const { return iOBM ? iOBM->iWidth / OGlobal::Scale() : 0; }

double OBitmap::prHeight() const { return iOBM ? iOBM->iHeight / OGlobal::Scale() : 0; }

void OBitmap::Pos(double x, double y) {
    iX = x;
    iY = y;
    // With a scale of 2, x of 5.2 and an offset of -1.4, the bitmap lands on pixel 9. The offset
    // holds the fraction of the position the OBM was made for.
    setX(x * OGlobal::Scale() + (iOBM ? iOBM->iX : 0));
    setY(y * OGlobal::Scale() + (iOBM ? iOBM->iY : 0));
}

std::shared_ptr<OBitmap> OBitmap::Clone() const {
    return std::make_shared<OBitmap>(iOBM ? iOBM->Clone() : nullptr, iX, iY);
}

void OBitmap::CopyFrom(const OBitmap& other) {
    // The position is copied first because Init places the element by it.
    iX = other.iX;
    iY = other.iY;
    Init(other.iOBM);
}

std::shared_ptr<OBitmap> OBitmap::MakeTmp(const rt::Value& art, double scale, double x, double y, double margin) {
    // The art is wrapped as a spec for the library maker. The same x and y go to the OBM and to
    // the element, so that the offset matches the place.
    auto obm = OBM::Make(rt::Value::array({ODisplay::SpriteLib(), art}), scale, x, y, margin);
    return std::make_shared<OBitmap>(obm, x, y);
}

std::shared_ptr<OBitmap> OBitmap::MakeEffect(const rt::Value& art, double scale, std::string_view effect,
                                             std::string_view colour, std::string_view filter, double strength,
                                             double x, double y) {
    return std::make_shared<OBitmap>(OEffects::Apply(art, scale, effect, colour, filter, strength, x, y), x, y);
}

namespace {

double number(const rt::Value& row, int cell) { return row[cell].toNumber(); }
std::string text(const rt::Value& row, int cell) { return row[cell].toString(); }

// MakeEffect of `art` with the look in cells first to first + 3 (effect, colour, filter, strength).
std::shared_ptr<OBitmap> effectOf(const rt::Value& art, double scale, const rt::Value& row, int first, double x,
                                  double y) {
    // With first = 3, the effect, colour, filter and strength come from cells 3, 4, 5 and 6.
    return OBitmap::MakeEffect(art, scale, text(row, first), text(row, first + 1), text(row, first + 2),
                               number(row, first + 3), x, y);
}

// A black silhouette drawn by a spec maker, as an art object.
rt::Value silhouette(const rt::Value& specMaker, std::initializer_list<rt::Value> cells) {
    // The maker has to be cell 0, with its arguments behind it in the order that maker expects.
    std::vector<rt::Value> spec{specMaker};
    spec.insert(spec.end(), cells);
    return rt::Value(ODisplay::MakeArt(rt::Value::array(std::move(spec))));
}

}  // namespace

const rt::Value& OBitmap::MakeP() {
    // Built on the first call and then shared, so rows refer to one function value.
    static const rt::Value maker = ElementRow::Maker(
        [](const rt::Value& row) { return MakeTmp(row[1], number(row, 2), number(row, 3), number(row, 4)); });
    return maker;
}

const rt::Value& OBitmap::MakeEffectP() {
    // The look fills cells 3 to 6, which leaves 7 and 8 for the position.
    static const rt::Value maker = ElementRow::Maker(
        [](const rt::Value& row) { return effectOf(row[1], number(row, 2), row, 3, number(row, 7), number(row, 8)); });
    return maker;
}

const rt::Value& OBitmap::MakeEffectFromListP() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) -> std::shared_ptr<rt::DisplayObject> {
        auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ODisplay::ArtObject(row[1]));
        auto child = art ? art->getChildAt(row[2].toInt()) : nullptr;
        // Art that is no container, or a missing child, gives an empty element instead of null, so
        // ElementRow::Build accepts it.
        if (!child) return std::make_shared<OBitmap>();
        return effectOf(rt::Value(child), number(row, 3), row, 4, child->x(), child->y());
    });
    return maker;
}

const rt::Value& OBitmap::MakeRoundRectEffectP() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        // Three size cells put the look at cell 4 and the position at cells 8 and 9. The size is
        // already in the silhouette, hence scale 1.
        auto art = silhouette(ODisplay::SpriteRoundRect(), {row[1], row[2], row[3]});
        return effectOf(art, 1, row, 4, number(row, 8), number(row, 9));
    });
    return maker;
}

const rt::Value& OBitmap::MakeRoundRectBorderEffectP() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        // The border adds a fourth size cell, so look and position each move one cell on from the
        // filled rectangle's layout.
        auto art = silhouette(ODisplay::SpriteRoundBorder(), {row[1], row[2], row[3], row[4]});
        return effectOf(art, 1, row, 5, number(row, 9), number(row, 10));
    });
    return maker;
}

const rt::Value& OBitmap::MakeEffectInRectP() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
        auto art = ODisplay::ArtObject(row[1]);
        // Measured in the art's own coordinates, so a scale set on the art itself does not count.
        rt::Rectangle own = art ? art->getBounds(art.get()) : rt::Rectangle{};
        double w = number(row, 7), h = number(row, 8);
        // The rectangle's smaller side is divided by the art's larger side, so with a factor of 1
        // the art fits either way round. Art of 200 x 100 in 80 x 50 gets 50 / 200 = 0.25, becomes
        // 50 x 25 and is moved in by 15 and 12.5.
        double scale = std::min(w, h) / std::max(own.width, own.height) * number(row, 2);
        return effectOf(rt::Value(art), scale, row, 3, number(row, 9) + (w - own.width * scale) / 2,
                        number(row, 10) + (h - own.height * scale) / 2);
    });
    return maker;
}

const rt::Value& OBitmap::MakeEffectTextP() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) -> std::shared_ptr<rt::DisplayObject> {
        auto art = ODisplay::ArtObject(row[1]);
        // The text is set on the art before it is rasterised. Missing art or a failed SetText
        // returns null, which ElementRow::Build turns into an exception.
        if (!art || !ODisplay::SetText(*art, number(row, 2), number(row, 3), text(row, 4))) return nullptr;
        return effectOf(rt::Value(art), 1, row, 5, number(row, 9), number(row, 10));
    });
    return maker;
}

const rt::Value& OBitmap::MakeEffectTextInRectP() {
    static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) -> std::shared_ptr<rt::DisplayObject> {
        auto art = ODisplay::ArtObject(row[1]);
        if (!art || !ODisplay::SetText(*art, number(row, 2), number(row, 3), text(row, 4))) return nullptr;
        // Measured only after SetText, because the bounds depend on the text.
        rt::Rectangle bounds = art->getBounds(art.get());
        // Text 60 wide in a width of 100 at x 10 starts at 30. Text wider than the rectangle is
        // not shrunk: the offset turns negative and it overhangs both sides equally.
        double x = number(row, 11) + (number(row, 9) - bounds.width) / 2;
        double y = number(row, 12) + (number(row, 10) - bounds.height) / 2;
        return effectOf(rt::Value(art), 1, row, 5, x, y);
    });
    return maker;
}
