/*
 * Swaps paired children by running one fade and its mirror image. Start collects the pairs,
 * computes the start, end and step of each and sets the opening alphas; Play then moves source and
 * destination in opposite directions. A separate running value follows the first pair and ends all
 * pairs together.
 */
#include "engine/interface/animators/OA_AlphaFade.h"

#include "engine/interface/OIObject.h"
#include "engine/interface/animators/AnimatorParams.h"
#include "engine/interface/animators/TargetChildren.h"

namespace {

const AnimatorParams<OA_AlphaFade> PARAMS{{"iSAlpha", &OA_AlphaFade::iSAlpha},
                                          {"iEAlpha", &OA_AlphaFade::iEAlpha},
                                          {"iSInd", &OA_AlphaFade::iSInd},
                                          {"iEInd", &OA_AlphaFade::iEInd},
                                          {"iPIter", &OA_AlphaFade::iPIter}};

void hideAtZero(rt::DisplayObject& child) {
    if (child.alpha() == 0) OIObject::SetDisplayVisible(child, false);
}

}  // namespace

OA_AlphaFade::OA_AlphaFade(const rt::Value& params, OIObject* target) : OAnimator(target) {
    PARAMS.CopyInto(*this, params);
}

int OA_AlphaFade::Start() {
    // Pairs are formed by position, so lists of unequal length would index past the shorter one.
    if (iSInd.size() != iEInd.size()) return stEnd;
    auto sources = TargetChildren(*iTarget, iSInd), destinations = TargetChildren(*iTarget, iEInd);
    if (sources.empty() || destinations.empty()) return stEnd;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        auto &source = sources[i], &destination = destinations[i];
        // A negative iEAlpha takes the destination's alpha as the end. With iSAlpha -1, iEAlpha 0,
        // a source at 1 and iPIter 4, the step is -0.25.
        double start = PresetOr(iSAlpha, source->alpha()), end = PresetOr(iEAlpha, destination->alpha());
        pairs_.push_back({source, destination, start, end, (end - start) / iPIter});
    }
    // Runs after all alphas have been read, so a child listed twice is still measured before it is
    // changed.
    for (const auto& pair : pairs_) {
        pair.source->setAlpha(pair.start);
        pair.destination->setAlpha(pair.end);
        OIObject::SetDisplayVisible(*pair.source, true);
        OIObject::SetDisplayVisible(*pair.destination, true);
    }
    value_ = pairs_.front().start;
    return stPlay;
}

void OA_AlphaFade::Play() {
    const Pair& first = pairs_.front();
    value_ += first.step;
    if (!Reached(value_, first.end, first.step)) {
        for (const auto& pair : pairs_) {
            pair.source->setAlpha(pair.source->alpha() + pair.step);
            pair.destination->setAlpha(pair.destination->alpha() - pair.step);
        }
        return;
    }
    // Writes the exact final values, so hideAtZero can compare with 0.
    for (const auto& pair : pairs_) {
        pair.source->setAlpha(pair.end);
        pair.destination->setAlpha(pair.start);
        hideAtZero(*pair.source);
        hideAtZero(*pair.destination);
    }
    State(stEnd);
}
