#pragma once
// The layer of particles above the picture. Every displayed frame it steps each live particle once,
// in the order they were added, also when some leave the list during the step (no catch-up of late
// frames).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/OSprite.h"
#include "rt/EventDispatcher.h"

class CParticle;

class CParticleContainer : public OSprite {
public:
    CParticleContainer();
    ~CParticleContainer() override;

    // A pop of a prepared number (CPrototypeFactory) in its colour index mod the number of colours,
    // at (x, y) design units with the fractions dropped. A number never prepared makes no pop.
    void addSimpleDigitParticle(std::string_view number, int index, double x, double y, int direction);
    // Takes the particle out of the list and the display; one not in the list is ignored.
    void removeParticle(CParticle& particle);
    std::size_t particleCount() const { return iParticles.size(); }

    // Stops the stepping and frees the particles.
    void Free() override;

private:
    void Step();

    std::vector<std::shared_ptr<CParticle>> iParticles;
    rt::EventDispatcher::ListenerId iFrameListener = 0;
};
