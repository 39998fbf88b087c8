#pragma once

#include <memory>
#include <vector>

#include "engine/interface/animators/OAnimator.h"

namespace rt {
class DisplayObject;
}

// Fades the target's children at the indices iInd from iSAlpha to iEAlpha in iPIter steps; the
// first child's fade decides when it ends. A missing or empty index list ends it at once.
class OA_AlphaInd : public OAnimator {
public:
    static const rt::Value& Make() { return AnimatorMaker::Of<OA_AlphaInd>(); }

    OA_AlphaInd(const rt::Value& params, OIObject* target);

    int Start() override;
    void Play() override;

    double iSAlpha = -1;
    double iEAlpha = -1;
    std::vector<int> iInd;
    int iPIter = 1;

private:
    struct Fade {
        std::shared_ptr<rt::DisplayObject> child;
        double end;
        double step;
    };
    std::vector<Fade> fades_;
    double value_ = 0;
};
