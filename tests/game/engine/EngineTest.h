#pragma once
// A fixture for the interface engine: a virtual clock from 1000 ms, the design scale back at 1 with
// no stage and no lock, an empty effect cache, and helpers for frames, stages and element rows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/OGlobal.h"
#include "engine/display/ElementRow.h"
#include "engine/display/OSprite.h"
#include "rt/Clock.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/Stage.h"

class EngineTest : public testing::Test {
protected:
    static constexpr std::int64_t START_MS = 1000;

    EngineTest() : clock_(std::make_shared<rt::VirtualClock>(START_MS)) {
        rt::setClock(clock_);
        ResetGlobals();
    }
    ~EngineTest() override {
        ResetGlobals();
        rt::setClock(std::make_shared<rt::RealClock>());
    }

    // One frame event to every listener.
    static void Frame() {
        rt::Event frame(rt::Event::ENTER_FRAME);
        rt::EventDispatcher::broadcast(frame);
    }
    void FrameAfter(std::int64_t ms) {
        clock_->advance(ms);
        Frame();
    }
    // Frames 17 ms apart (one logic step and one animator step each) until the object stops
    // animating; returns how many it took, or -1 after `limit`.
    template <class Object>
    int FramesWhileAnimating(const Object& object, int limit = 100) {
        for (int frames = 1; frames <= limit; ++frames) {
            FrameAfter(17);
            if (!object.prAnimation()) return frames;
        }
        return -1;
    }

    // A stage of that size, known to OGlobal, with the design scale computed for it.
    static std::shared_ptr<rt::Stage> UseStage(int width, int height) {
        auto stage = std::make_shared<rt::Stage>(width, height);
        OGlobal::prStage(stage);
        rt::Sprite scratch;
        OGlobal::Rescale(scratch);
        return stage;
    }

    // Spec maker [Rect, width, height, ...]: an OSprite holding a filled width x height rectangle at
    // its origin, in design units.
    static const rt::Value& Rect() {
        static const rt::Value maker = ElementRow::Maker([](const rt::Value& spec) {
            auto sprite = std::make_shared<OSprite>();
            double scale = OGlobal::Scale();
            sprite->graphics().beginFill(0x336699);
            sprite->graphics().drawRect(0, 0, spec[1].toNumber() * scale, spec[2].toNumber() * scale);
            sprite->graphics().endFill();
            return sprite;
        });
        return maker;
    }

    std::shared_ptr<rt::VirtualClock> clock_;

private:
    static void ResetGlobals() {
        OGlobal::Unlock();
        UseStage(800, 600);
        OGlobal::prStage(nullptr);
        OGlobal::ClearLocalCache();
        OGlobal::LocalCacheEnabled(true);
        OGlobal::UseLocalCache(true);
    }
};
