/*
 * Fades several children side by side. Start records each child's end and step and sets its start
 * alpha; Play adds the steps, while value_ tracks the first child and tells when all of them get
 * their exact end values.
 */
#include "engine/interface/animators/OA_AlphaInd.h"

#include <cmath>

#include "engine/interface/OIObject.h"
#include "engine/interface/animators/AnimatorParams.h"
#include "engine/interface/animators/TargetChildren.h"

namespace {

const AnimatorParams<OA_AlphaInd> PARAMS{{"iSAlpha", &OA_AlphaInd::iSAlpha},
                                         {"iEAlpha", &OA_AlphaInd::iEAlpha},
                                         {"iInd", &OA_AlphaInd::iInd},
                                         {"iPIter", &OA_AlphaInd::iPIter}};

}  // namespace

OA_AlphaInd::OA_AlphaInd(const rt::Value& params, OIObject* target) : OAnimator(target) {
    PARAMS.CopyInto(*this, params);
}

int OA_AlphaInd::Start() {
    auto children = TargetChildren(*iTarget, iInd);
    if (children.empty()) return stEnd;
    for (const auto& child : children) {
        // Both values are read before setAlpha below overwrites the child's alpha.
        double start = PresetOr(iSAlpha, child->alpha()), end = PresetOr(iEAlpha, child->alpha());
        fades_.push_back({child, end, (end - start) / iPIter});
        OIObject::SetDisplayVisible(*child, true);
        child->setAlpha(start);
    }
    value_ = children.front()->alpha();
    // front() exists because an empty list has already returned.
    return std::abs(fades_.front().step) > 0.001 ? stPlay : stEnd;
}

void OA_AlphaInd::Play() {
    value_ += fades_.front().step;
    if (!Reached(value_, fades_.front().end, fades_.front().step)) {
        for (const auto& fade : fades_) fade.child->setAlpha(fade.child->alpha() + fade.step);
        return;
    }
    for (const auto& fade : fades_) {
        fade.child->setAlpha(fade.end);
        // A child that ends at 0 is hidden, so it is not left visible but transparent.
        OIObject::SetDisplayVisible(*fade.child, fade.end > 0);
    }
    State(stEnd);
}
