#pragma once

#include <memory>
#include <string_view>

#include "engine/display/IDisplayObject.h"
#include "engine/display/OBM.h"
#include "rt/Bitmap.h"
#include "rt/Value.h"

// The element that shows an OBM at a position in design units: its bitmap's left edge lies at
// x x Scale + iOBM->iX, a whole pixel. Its size in design units is the art's own (iWidth / Scale),
// padding and margins not counted; without art it is 0 x 0 and sits at (x, y) x Scale.
//
// Elements may share one OBM (CopyFrom), and then its pixels; Clone gives pixels of its own.
class OBitmap : public rt::Bitmap, public IDisplayObject {
public:
    explicit OBitmap(std::shared_ptr<OBM> obm = nullptr, double x = 0, double y = 0);

    // Shows the OBM (nothing for none) and places it again at the design position.
    void Init(std::shared_ptr<OBM> obm);

    double prX() const override { return iX; }
    void prX(double x) override { Pos(x, iY); }
    double prY() const override { return iY; }
    void prY(double y) override { Pos(iX, y); }
    double prWidth() const override;
    double prHeight() const override;
    bool prVisible() const override { return visible(); }
    void prVisible(bool visible) override { setVisible(visible); }
    void Pos(double x, double y) override;
    void Move(double dx, double dy) override { Pos(iX + dx, iY + dy); }

    const std::shared_ptr<OBM>& prOBM() const { return iOBM; }
    void prOBM(std::shared_ptr<OBM> obm) { Init(std::move(obm)); }

    std::shared_ptr<OBitmap> Clone() const;
    // Takes the other's design position and shows its OBM itself, shared.
    void CopyFrom(const OBitmap& other);
    // Shows nothing; the design position stays.
    void Clear() { Init(nullptr); }

    // Plain rasterisation of an art object or art class (no effect, no cache), shown at (x, y).
    static std::shared_ptr<OBitmap> MakeTmp(const rt::Value& art, double scale = 1, double x = 0, double y = 0,
                                            double margin = 0);
    // The effect's look without the cache (OEffects::Apply); an unregistered effect gives no art.
    static std::shared_ptr<OBitmap> MakeEffect(const rt::Value& art, double scale, std::string_view effect,
                                               std::string_view colour, std::string_view filter, double strength = 1,
                                               double x = 0, double y = 0);

    // Row makers (cell 0 is the maker itself):
    // [MakeP, art, scale, x, y]: MakeTmp with margin 0.
    static const rt::Value& MakeP();
    // [MakeEffectP, art, scale, effect, colour, filter, strength, x, y]: MakeEffect.
    static const rt::Value& MakeEffectP();
    // [_, art, child index, scale, effect, colour, filter, strength]: that child of the art (the object,
    // or a new instance of the class) by MakeEffect at the child's own position in its parent.
    static const rt::Value& MakeEffectFromListP();
    // [_, w, h, corner, effect, colour, filter, strength, x, y]: a filled rounded rectangle at scale 1.
    static const rt::Value& MakeRoundRectEffectP();
    // [_, w, h, corner, border, effect, colour, filter, strength, x, y]: a rounded ring at scale 1.
    static const rt::Value& MakeRoundRectBorderEffectP();
    // [_, art, scale factor, effect, colour, filter, strength, w, h, x, y]: the art fitted into w x h by
    // its larger side (times the factor) and centred there.
    static const rt::Value& MakeEffectInRectP();
    // [_, font, size, spacing, text, effect, colour, filter, strength, x, y]: the font art with the text
    // set as ODisplay::SpriteText sets it, at scale 1.
    static const rt::Value& MakeEffectTextP();
    // [_, font, size, spacing, text, effect, colour, filter, strength, w, h, x, y]: the same, centred in
    // w x h.
    static const rt::Value& MakeEffectTextInRectP();

private:
    double iX;
    double iY;
    std::shared_ptr<OBM> iOBM;
};
