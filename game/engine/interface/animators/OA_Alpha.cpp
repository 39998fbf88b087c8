/*
 * Moves the target's alpha in equal steps. Start works out the end value and the step, and the
 * later Play calls add that step to the target's live alpha until the end is reached.
 */
#include "engine/interface/animators/OA_Alpha.h"

#include <cmath>

#include "engine/interface/OIObject.h"
#include "engine/interface/animators/AnimatorParams.h"

namespace {

const AnimatorParams<OA_Alpha> PARAMS{
    {"iSAlpha", &OA_Alpha::iSAlpha}, {"iEAlpha", &OA_Alpha::iEAlpha}, {"iPIter", &OA_Alpha::iPIter}};

}  // namespace

rt::Value OA_Alpha::Preset(double startAlpha, double endAlpha, int steps) {
    return rt::Value::object({{"F", Make()}, {"iSAlpha", startAlpha}, {"iEAlpha", endAlpha}, {"iPIter", steps}});
}

OA_Alpha::OA_Alpha(const rt::Value& params, OIObject* target) : OAnimator(target) { PARAMS.CopyInto(*this, params); }

int OA_Alpha::Start() {
    double start = PresetOr(iSAlpha, iTarget->alpha());
    end_ = PresetOr(iEAlpha, iTarget->alpha());
    step_ = (end_ - start) / iPIter;
    iTarget->setVisible(true);
    iTarget->setAlpha(start);
    // Too small a step means there is nothing to fade: 1 to 1 ends here, and a target at 0 is
    // hidden again.
    if (std::abs(step_) > 0.001) return stPlay;
    if (iTarget->alpha() == 0) iTarget->setVisible(false);
    return stEnd;
}

void OA_Alpha::Play() {
    double alpha = iTarget->alpha() + step_;
    if (!Reached(alpha, end_, step_)) {
        iTarget->setAlpha(alpha);
        return;
    }
    // Stores the exact end, so no rounding error is left in the alpha.
    iTarget->setAlpha(end_);
    if (end_ == 0) iTarget->setVisible(false);
    State(stEnd);
}
