/*
 * Runs a uniform zoom. Start takes the horizontal scale for a start or end below 0 and applies the
 * start to both axes; Play adds one step at a time, and ScaleAboutCentre shifts the position to
 * offset the change of size.
 */
#include "engine/interface/animators/OA_Scale.h"

#include <cmath>

#include "engine/interface/OIObject.h"
#include "engine/interface/animators/AnimatorParams.h"

namespace {

const AnimatorParams<OA_Scale> PARAMS{
    {"iSScale", &OA_Scale::iSScale}, {"iEScale", &OA_Scale::iEScale}, {"iPIter", &OA_Scale::iPIter}};

}  // namespace

rt::Value OA_Scale::Preset(double startScale, double endScale, int steps) {
    return rt::Value::object({{"F", Make()}, {"iSScale", startScale}, {"iEScale", endScale}, {"iPIter", steps}});
}

OA_Scale::OA_Scale(const rt::Value& params, OIObject* target) : OAnimator(target) { PARAMS.CopyInto(*this, params); }

int OA_Scale::Start() {
    double start = PresetOr(iSScale, iTarget->scaleX());
    end_ = PresetOr(iEScale, iTarget->scaleX());
    step_ = (end_ - start) / iPIter;
    ScaleAboutCentre(start, start);
    return std::abs(step_) > 0.00001 ? stPlay : stEnd;
}

void OA_Scale::Play() {
    double scale = iTarget->scaleX() + step_;
    // The horizontal scale alone decides the end; both axes then get the exact value.
    if (Reached(scale, end_, step_)) {
        ScaleAboutCentre(end_, end_);
        State(stEnd);
    } else {
        ScaleAboutCentre(scale, iTarget->scaleY() + step_);
    }
}

void OA_Scale::ScaleAboutCentre(double scaleX, double scaleY) {
    double width = iTarget->prWidth(), height = iTarget->prHeight();
    iTarget->setScaleX(scaleX);
    iTarget->setScaleY(scaleY);
    // Half the lost size goes to each side: from 100 wide to 80, the target moves by 10.
    iTarget->Move((width - iTarget->prWidth()) / 2, (height - iTarget->prHeight()) / 2);
}
