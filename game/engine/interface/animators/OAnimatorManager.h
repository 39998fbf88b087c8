#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/interface/animators/OAnimator.h"
#include "rt/Value.h"

// The queue of animators of one interface object. Animators run strictly one after another; each
// manager step does one thing to the first: starts it, plays it or, once it has ended, removes it.
// So an animator of n steps keeps its object animating for n + 2 steps, and one whose Start ends it
// at once for 2.
//
// An animator set is an array of iAnimatorsCount slots, indexed by the an* constants, each null or a
// parameter object (see OAnimator).
class OAnimatorManager {
public:
    static constexpr int iAnimatorsCount = 10;
    static constexpr int anShow = 0;
    static constexpr int anHide = 1;
    static constexpr int anActivate = 2;
    static constexpr int anDeactivate = 3;
    static constexpr int anFocusIn = 4;
    static constexpr int anFocusOut = 5;
    static constexpr int anRoolOver = 6;
    static constexpr int anRoolOut = 7;
    static constexpr int anPress = 8;
    static constexpr int anUnpress = 9;

    // Ten empty slots: an object given it has a manager but never animates.
    static const rt::Value& iNullAnimators();
    // A new set with the given slots filled and the others empty.
    static rt::Value Set(std::initializer_list<std::pair<int, rt::Value>> slots);

    explicit OAnimatorManager(OIObject* target) : iTarget(target) {}

    // Queues the animator the parameter object describes; nothing for null. A parameter object
    // without an animator maker under "F" is a defect of the tables and throws std::logic_error.
    void AddAnimator(const rt::Value& params);
    // One manager step.
    void OnEnterFrame();
    bool prAnimation() const { return !iPlaying.empty(); }
    // Drops the target and the queue.
    void Free();

private:
    OIObject* iTarget;
    std::deque<std::unique_ptr<OAnimator>> iPlaying;
};
