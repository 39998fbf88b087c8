/*
 * Moves a finished number bitmap up or down with a steadily falling speed, and asks the container
 * to remove it once its age is past the limit.
 */
#include "main/objects/particle/CSimpleDigitParticle.h"

#include <algorithm>

#include "engine/core/OGlobal.h"
#include "engine/display/OBitmap.h"
#include "main/objects/particle/CParticleContainer.h"

CSimpleDigitParticle::CSimpleDigitParticle(CParticleContainer& container, std::shared_ptr<OBM> bitmap,
                                           int direction)
    : iContainer(container), iBitmap(std::make_shared<OBitmap>(std::move(bitmap))), iDirection(direction) {
    addChild(iBitmap);
}

void CSimpleDigitParticle::Pos(double x, double y) {
    const double halfWidth = iBitmap->prWidth() / 2;
    const double halfHeight = iBitmap->prHeight() / 2;
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires: a bitmap 900 wide gives 450 for both.
    OSprite::Pos(std::clamp(x, halfWidth, std::max(halfWidth, OGlobal::DESIGN_WIDTH - halfWidth)),
                 std::clamp(y, halfHeight, std::max(halfHeight, OGlobal::DESIGN_HEIGHT - halfHeight)));
}

// The pop moves its display position only, past the design area if it must.
void CSimpleDigitParticle::onTimer() {
    // Removal comes at age 31. The container's step still holds a pointer to the pop, so the lines
    // below run on a living object.
    if (++iAge > TotalTime) iContainer.removeParticle(*this);
    setY(y() - iSpeed * iDirection);
    iSpeed -= SLOWING;
}
