/*
 * Builds animator sets and plays the queue. AddAnimator turns parameters into a paused animator at
 * the back, and OnEnterFrame advances just the front one according to its state, so a later
 * animator reads the target's values only after the earlier ones are done.
 */
#include "engine/interface/animators/OAnimatorManager.h"

#include <stdexcept>

const rt::Value& OAnimatorManager::iNullAnimators() {
    static const rt::Value set = Set({});
    return set;
}

rt::Value OAnimatorManager::Set(std::initializer_list<std::pair<int, rt::Value>> slots) {
    rt::Value set = rt::Value::array(std::vector<rt::Value>(iAnimatorsCount, nullptr));
    for (const auto& [slot, params] : slots) set.asArray().set(slot, params);
    return set;
}

void OAnimatorManager::AddAnimator(const rt::Value& params) {
    if (params.isNullish()) return;
    auto animator = MakeAnimator(params, iTarget);
    if (!animator) throw std::logic_error("animator parameters " + params.describe() + " name no animator kind");
    iPlaying.push_back(std::move(animator));
}

void OAnimatorManager::OnEnterFrame() {
    if (iPlaying.empty()) return;
    OAnimator& first = *iPlaying.front();
    switch (first.State()) {
        case OAnimator::stEnd:
            // The animator is destroyed here, so first must not be used afterwards.
            iPlaying.pop_front();
            break;
        case OAnimator::stPause:
            // Start runs now; the first Play waits for the next step.
            first.State(OAnimator::stStart);
            break;
        case OAnimator::stPlay:
            first.Play();
            break;
    }
}

void OAnimatorManager::Free() {
    iTarget = nullptr;
    iPlaying.clear();
}
