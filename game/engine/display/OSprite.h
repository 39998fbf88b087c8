#pragma once

#include "engine/display/IDisplayObject.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

// A display container that keeps its position in design units: its display position is always the
// design position times OGlobal::Scale(), unrounded, and its size in design units is its display
// size divided by the scale.
class OSprite : public rt::Sprite, public IDisplayObject {
public:
    // Row maker [Make, child specs, x, y, ...]: a new container holding what each child spec builds,
    // in order, placed at (x, y).
    static const rt::Value& Make();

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

    // Frees and removes every child, first to last: an OSprite by its own Free, a plain container
    // by emptying it the same way; other children are only removed.
    virtual void Free();
    static void FreeChildren(rt::DisplayObjectContainer& container);

protected:
    double iX = 0;
    double iY = 0;
};
