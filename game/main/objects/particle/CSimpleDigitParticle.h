#pragma once
// A number pop: a found number that jumps up (direction +1) or down (-1) from where it was found,
// falls back and is gone after TotalTime steps. It moves only vertically, in stage pixels: 4 in its
// first step, 0.2 less in each later one, so it turns after 20 steps, 42 pixels from its start.
#include <memory>

#include "engine/display/OSprite.h"
#include "main/objects/particle/CParticle.h"

class CParticleContainer;
class OBM;
class OBitmap;

class CSimpleDigitParticle : public OSprite, public CParticle {
public:
    static constexpr int TotalTime = 30;
    static constexpr double START_SPEED = 4;
    static constexpr double SLOWING = 0.2;

    // Shows the prepared bitmap (shared, never drawn into); `container` removes the pop when it ends.
    CSimpleDigitParticle(CParticleContainer& container, std::shared_ptr<OBM> bitmap, int direction);

    // Places the pop in design units, held inside the 800 x 600 design area by half its size.
    void Pos(double x, double y) override;
    void onTimer() override;

private:
    CParticleContainer& iContainer;
    std::shared_ptr<OBitmap> iBitmap;
    int iDirection;
    int iAge = 0;
    double iSpeed = START_SPEED;
};
