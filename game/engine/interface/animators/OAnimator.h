#pragma once

#include <memory>
#include <span>

#include "rt/Value.h"

class OIObject;

// The base of the animators that play an interface object's visible changes, one step per animator
// step of the object (see OAnimatorManager).
//
// An animator is made in stPause from a parameter object: a key/value object whose key "F" holds the
// maker of its kind (the kind's Make()) and whose other keys set the kind's fields of those names;
// other keys are ignored. It copies the values when it is made, so a later change of the preset
// reaches only animators made afterwards. Start and end values below 0 stand for the target's
// current value, read when the animator starts.
class OAnimator {
public:
    static constexpr int stPause = 0;
    static constexpr int stStart = 1;
    static constexpr int stPlay = 2;
    static constexpr int stEnd = 3;

    explicit OAnimator(OIObject* target) : iTarget(target) {}
    virtual ~OAnimator() = default;

    void prTarget(OIObject* target) { iTarget = target; }

    int State() const { return iState; }
    // Setting stStart runs Start and takes its result as the state; other states are only stored.
    void State(int state);

    // Returns the state to go on in: stPlay to play, stEnd to end at once.
    virtual int Start() { return stPlay; }
    // One step; the last one sets stEnd.
    virtual void Play() { State(stEnd); }

protected:
    // Whether a value moving by step has come to end. An animator from a to b in n steps plays
    // exactly n times, so the sum of the steps is compared with a little tolerance.
    static bool Reached(double value, double end, double step);
    // The start or end value of a preset: the preset's own unless it is below 0.
    static double PresetOr(double preset, double current) { return preset >= 0 ? preset : current; }

    OIObject* iTarget;

private:
    int iState = stPause;
};

// The function value a parameter object holds under "F": it names an animator kind. The manager
// reads the kind from it (MakeAnimator); called as a plain function it makes nothing.
struct AnimatorMaker {
    std::unique_ptr<OAnimator> (*make)(const rt::Value& params, OIObject* target);

    rt::Value operator()(std::span<const rt::Value>) const { return {}; }

    template <class Kind>
    static const rt::Value& Of() {
        static const rt::Value maker =
            rt::Function(AnimatorMaker{[](const rt::Value& params, OIObject* target) -> std::unique_ptr<OAnimator> {
                return std::make_unique<Kind>(params, target);
            }});
        return maker;
    }
};

// The animator a parameter object describes, acting on target; null when its "F" is no animator maker.
std::unique_ptr<OAnimator> MakeAnimator(const rt::Value& params, OIObject* target);
