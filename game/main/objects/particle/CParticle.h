#pragma once
// A particle: something its container steps once per displayed frame until it removes itself.
class CParticle {
public:
    virtual ~CParticle() = default;

    // One frame's step.
    virtual void onTimer() = 0;
};
