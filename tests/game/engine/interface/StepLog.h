#pragma once
// An animator kind for tests that never ends and writes "A" to a log on every manager step it
// takes (its start and each play), so tests can see when an object's animator step runs.
#include <string>

#include "engine/interface/animators/OAnimator.h"

class StepLog : public OAnimator {
public:
    static std::string& Log() {
        static std::string log;
        return log;
    }
    // The parameter object that queues one.
    static rt::Value Preset() { return rt::Value::object({{"F", AnimatorMaker::Of<StepLog>()}}); }

    StepLog(const rt::Value&, OIObject* target) : OAnimator(target) {}

    int Start() override {
        Log() += "A";
        return stPlay;
    }
    void Play() override { Log() += "A"; }
};
