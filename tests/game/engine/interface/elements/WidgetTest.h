#pragma once
// A fixture for widgets driven by real input: the rasterised-art fixture (fonts, the font carrier,
// the gel presets), a headless host whose stage is OGlobal's (with the design scale computed for
// it), a recording parent window, and rows for simple art.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../display/DisplayTest.h"
#include "engine/display/ElementRow.h"
#include "engine/display/ODisplay.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/animators/OAnimator.h"
#include "engine/interface/elements/OButton.h"
#include "rt/HeadlessHost.h"
#include "rt/TimerQueue.h"

// A window that records the notifications its controls send it.
class Recorder : public OWindow {
public:
    struct Press {
        rt::Value sender;
        bool withEvent;
        std::int64_t atMs;
    };
    using OWindow::OWindow;
    void OnPress(rt::Event* event, const rt::Value& sender) override {
        presses.push_back({sender, event != nullptr, rt::getTimer()});
    }
    // How many notifications came from that control.
    int From(const std::shared_ptr<rt::DisplayObject>& control) const {
        int count = 0;
        for (const auto& press : presses) count += press.sender.isDisplay() && press.sender.asDisplay() == control;
        return count;
    }
    std::vector<Press> presses;
};

// An animator kind that ends at once and writes its name to a log when it starts, so that tests see
// which slots were queued and in which order.
class Marker : public OAnimator {
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static rt::Value Preset(std::string name) {
        return rt::Value::object({{"F", AnimatorMaker::Of<Marker>()}, {"name", std::move(name)}});
    }
    Marker(const rt::Value& params, OIObject* target) : OAnimator(target), name_(params["name"].toString()) {}
    int Start() override {
        Log().push_back(name_);
        return stEnd;
    }

private:
    std::string name_;
};

class WidgetTest : public DisplayTest {
protected:
    WidgetTest() {
        rt::TimerQueue::instance().reset();
        Marker::Log().clear();
        UseHost(800, 600);
    }
    ~WidgetTest() override {
        if (window_) window_->Free();
        OGlobal::prStage(nullptr);
    }

    // A new host with a stage of that size; the design scale follows it, and the effect cache, whose
    // art was drawn at the old scale, starts empty.
    void UseHost(int width, int height) {
        host_.reset();
        OGlobal::ClearLocalCache();
        host_ = std::make_unique<rt::HeadlessHost>(width, height);
        OGlobal::prStage(host_->application().stagePointer());
        OGlobal::Rescale(host_->stage());
        window_ = New<Recorder>();
        window_->Pos(0, 0);
        host_->stage().addChild(window_);
    }

    rt::HeadlessHost& Host() { return *host_; }
    Recorder& Window() { return *window_; }
    std::int64_t Now() { return host_->clock().nowMs(); }
    // Runs the host until `ms` more have passed (at least one pass, so scripted input is delivered).
    void Run(std::int64_t ms = 1) { host_->runUntil(Now() + ms); }
    // A press and release at that point, followed by a few frames for the animators.
    void Tap(rt::Point at) {
        host_->mouseMove(at);
        host_->click(at);
        Run(50);
    }
    void Frames(int count) { host_->runFrames(count); }

    // A button's hidden hit area of that size in design units, as the skin builds it: a container
    // holding an unrasterised rectangle whose sizes are already in pixels.
    static rt::Value HitRow(double width, double height) {
        double scale = OGlobal::Scale();
        rt::Value rect = rt::Value::array({ODisplay::SpriteRect(), width * scale, height * scale});
        return rt::Value::array({OSprite::Make(), rt::Value::array({rect}), 0, 0, "iHit", 0, false});
    }
    // Row [ButtonMaker, w, h, x, y, name, 0, visible]: an OButton of only a hit area, at (x, y).
    static rt::Value ButtonRow(double width, double height, double x, double y, const char* name, bool visible) {
        static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
            auto button = New<OButton>(rt::Value::array({HitRow(row[1].toNumber(), row[2].toNumber())}));
            button->Pos(row[3].toNumber(), row[4].toNumber());
            return button;
        });
        return rt::Value::array({maker, width, height, x, y, name, 0, visible});
    }
    // A set of markers named after the slots.
    static rt::Value MarkerSet() {
        const char* names[] = {"show",     "hide",     "activate", "deactivate", "focusIn",
                               "focusOut", "rollOver", "rollOut",  "press",      "unpress"};
        rt::Value set = rt::Value::array();
        for (const char* name : names) set.asArray().push(Marker::Preset(name));
        return set;
    }

private:
    std::unique_ptr<rt::HeadlessHost> host_;
    std::shared_ptr<Recorder> window_;
};
