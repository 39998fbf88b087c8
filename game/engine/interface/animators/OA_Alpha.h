#pragma once

#include "engine/interface/animators/OAnimator.h"

// Fades the target's alpha from iSAlpha to iEAlpha in iPIter steps. It makes the target visible when
// it starts and hides it when it ends at alpha 0.
class OA_Alpha : public OAnimator {
public:
    static const rt::Value& Make() { return AnimatorMaker::Of<OA_Alpha>(); }
    // A parameter object for this kind.
    static rt::Value Preset(double startAlpha, double endAlpha, int steps);

    OA_Alpha(const rt::Value& params, OIObject* target);

    int Start() override;
    void Play() override;

    double iSAlpha = -1;
    double iEAlpha = -1;
    int iPIter = 1;

private:
    double end_ = 0;
    double step_ = 0;
};
