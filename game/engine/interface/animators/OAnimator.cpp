/*
 * Holds the state change, the end test and the factory that the animator kinds share.
 */
#include "engine/interface/animators/OAnimator.h"

namespace {

constexpr double TOLERANCE = 1e-9;

}  // namespace

void OAnimator::State(int state) { iState = state == stStart ? Start() : state; }

bool OAnimator::Reached(double value, double end, double step) {
    // Ten steps of 0.1 add up to slightly under 1; without the tolerance an eleventh would play.
    return step > 0 ? value >= end - TOLERANCE : value <= end + TOLERANCE;
}

std::unique_ptr<OAnimator> MakeAnimator(const rt::Value& params, OIObject* target) {
    const rt::Value& maker = params["F"];
    // target() gives null when the function wraps some other callable.
    const auto* kind = maker.isFunction() ? maker.asFunction().target<AnimatorMaker>() : nullptr;
    return kind ? kind->make(params, target) : nullptr;
}
