#pragma once

#include <memory>
#include <vector>

#include "engine/interface/animators/OAnimator.h"

namespace rt {
class DisplayObject;
}

// Cross-fades pairs of the target's children: those at iSInd fade out while those at iEInd, paired by
// position, fade in, in iPIter steps; the first pair decides when it ends. With the usual preset
// (start -1, end 0) the source fades from its alpha to 0 and is hidden while the destination comes
// up from 0 to the source's former alpha: a page or digit swap. Missing, empty or unequal index
// lists end it at once without touching any child.
class OA_AlphaFade : public OAnimator {
public:
    static const rt::Value& Make() { return AnimatorMaker::Of<OA_AlphaFade>(); }

    OA_AlphaFade(const rt::Value& params, OIObject* target);

    int Start() override;
    void Play() override;

    double iSAlpha = -1;
    double iEAlpha = -1;
    std::vector<int> iSInd;
    std::vector<int> iEInd;
    int iPIter = 1;

private:
    struct Pair {
        std::shared_ptr<rt::DisplayObject> source;
        std::shared_ptr<rt::DisplayObject> destination;
        double start;
        double end;
        double step;
    };
    std::vector<Pair> pairs_;
    double value_ = 0;
};
