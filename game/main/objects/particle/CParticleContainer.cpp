/*
 * Owns the live particles and drives them from the frame event. A new pop enters both the list,
 * which gets it stepped, and the display, which gets it drawn; removeParticle undoes both.
 * Particles end themselves by calling removeParticle from their own onTimer, so removal has to
 * work in the middle of a step.
 */
#include "main/objects/particle/CParticleContainer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "main/objects/particle/CPrototypeFactory.h"
#include "main/objects/particle/CSimpleDigitParticle.h"
#include "rt/Event.h"
#include "rt/Trace.h"

CParticleContainer::CParticleContainer() {
    iFrameListener = addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { Step(); });
}

CParticleContainer::~CParticleContainer() { removeEventListener(iFrameListener); }

void CParticleContainer::addSimpleDigitParticle(std::string_view number, int index, double x, double y,
                                                int direction) {
    auto prepared = CPrototypeFactory::aListParticle.find(number);
    // An empty bitmap list is turned away too, since the colour count is a divisor below.
    if (prepared == CPrototypeFactory::aListParticle.end() || prepared->second.empty()) {
        rt::trace("[CParticleContainer] the number \"" + std::string(number) + "\" was never prepared; no pop");
        return;
    }
    const auto& bitmaps = prepared->second;
    const int colours = static_cast<int>(bitmaps.size());
    // The double remainder keeps negative indexes in range: with 5 colours, -1 gives -1, then 4,
    // then 4.
    auto pop = std::make_shared<CSimpleDigitParticle>(*this, bitmaps[((index % colours) + colours) % colours],
                                                      direction);
    iParticles.push_back(pop);
    addChild(pop);
    pop->Pos(std::trunc(x), std::trunc(y));
    pop->setVisible(true);
}

void CParticleContainer::removeParticle(CParticle& particle) {
    auto found = std::find_if(iParticles.begin(), iParticles.end(),
                              [&particle](const auto& live) { return live.get() == &particle; });
    if (found == iParticles.end()) return;
    // CParticle is no display object itself, so the cast finds the display side of the particle,
    // if it has one.
    if (auto* shown = dynamic_cast<rt::DisplayObject*>(found->get()); shown && shown->parent() == this) {
        removeChild(shown);
    }
    // May release the last owner, so the particle reference must not be used after this.
    iParticles.erase(found);
}

// The copied pointers also keep a particle alive until its onTimer has returned, even if it
// removes itself there. Particles added meanwhile get their first step on the next frame.
void CParticleContainer::Step() {
    // A copy, so that a particle leaving the list neither skips nor repeats another's step.
    const auto particles = iParticles;
    for (const auto& particle : particles) particle->onTimer();
}

void CParticleContainer::Free() {
    removeEventListener(iFrameListener);
    iFrameListener = 0;
    iParticles.clear();
    OSprite::Free();
}
