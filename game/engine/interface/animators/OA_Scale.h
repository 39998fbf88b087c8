#pragma once

#include "engine/interface/animators/OAnimator.h"

// Scales the target uniformly from iSScale to iEScale in iPIter steps, keeping its centre where it
// is. It does not touch the target's visibility.
class OA_Scale : public OAnimator {
public:
    static const rt::Value& Make() { return AnimatorMaker::Of<OA_Scale>(); }
    static rt::Value Preset(double startScale, double endScale, int steps);

    OA_Scale(const rt::Value& params, OIObject* target);

    int Start() override;
    void Play() override;

    double iSScale = -1;
    double iEScale = -1;
    int iPIter = 1;

private:
    // Sets both scales and moves the target by half the change of its size.
    void ScaleAboutCentre(double scaleX, double scaleY);

    double end_ = 0;
    double step_ = 0;
};
