#pragma once
// The menu screens in the whole program: taps at the centre of a control as a player's finger would
// land, typed text and keys, snapshots of each screen, and the check made after every return to the
// main menu: one live window, every other window that was opened gone with its listeners, and no
// timer left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShellScenario.h"
#include "engine/interface/OAlert.h"
#include "engine/interface/OWindow.h"
#include "main/windows/OWMenu.h"
#include "rt/Keyboard.h"
#include "rt/TimerQueue.h"

class MenuScenario : public ShellScenario {
protected:
    void TearDown() override {
        opened_.clear();
        ShellScenario::TearDown();
    }

    // Starts the program and follows every window that opens in its window layer.
    void StartAtFirstWindow(int width = 1280, int height = 800) {
        StartToFirstWindow(width, height);
        ASSERT_TRUE(root());
        Follow(root()->CurrentWindow());
        root()->LayerWindow()->addEventListener(rt::Event::ADDED, [this](rt::Event& event) {
            auto* target = dynamic_cast<OWindow*>(event.target());
            if (target && target->parent() == root()->LayerWindow().get())
                Follow(target->sharedAs<OWindow>());
        });
        Settle();
        timersAtStart_ = rt::TimerQueue::instance().size();
    }

    void Follow(const std::shared_ptr<OWindow>& window) {
        if (window) opened_.push_back(window);
    }

    // A rating client in its zone in place of the shell's, for the test to give players and a top.
    static std::shared_ptr<FakeRating> ConnectedRating() {
        auto rating = std::make_shared<FakeRating>();
        rating->state = OMultiplayerConst::stInZone;
        UI::iMP = rating;
        return rating;
    }

    // Enough frames for any fade of the dialogs and buttons to end.
    void Settle(int frames = 30) { host_->runFrames(frames); }
    // The image buttons report their press a second after the touch.
    void WaitForImageButton() { host_->runUntil(host_->clock().nowMs() + 1100); }

    // A touch and release at the centre of the control, in stage pixels.
    void Tap(const std::shared_ptr<rt::DisplayObject>& control) {
        ASSERT_TRUE(control);
        ASSERT_TRUE(control->stage()) << "the control is not on the stage";
        const rt::Rectangle box = control->getBounds(control->stage());
        host_->click({box.x + box.width / 2, box.y + box.height / 2});
        host_->runFrames(1);
    }
    void Key(std::uint32_t keyCode) {
        host_->keyDown(keyCode);
        host_->runFrames(1);
        host_->keyUp(keyCode);
        host_->runFrames(1);
    }

    // Button i of the alert that is the current window.
    std::shared_ptr<rt::DisplayObject> AlertButton(std::size_t index) const {
        auto alert = Current<OAlert>();
        return alert && index < alert->iButtons.size() ? alert->iButtons[index] : nullptr;
    }

    template <class T>
    std::shared_ptr<T> Current() const {
        return std::dynamic_pointer_cast<T>(root()->CurrentWindow());
    }

    // One live window, the main menu, active; every window opened before it freed and gone, which
    // takes their frame, input and key listeners with them; no timer added since the start waits.
    void ExpectBackAtMenu() {
        host_->runUntil(host_->clock().nowMs() + 1500);  // placement locks and button delays run out
        auto menu = Current<OWMenu>();
        ASSERT_TRUE(menu) << "current window id " << current();
        EXPECT_TRUE(menu->prActive());
        EXPECT_EQ(root()->LayerWindow()->numChildren(), 1);
        for (const auto& window : opened_) {
            auto alive = window.lock();
            EXPECT_TRUE(!alive || alive == menu) << "a closed window is still held";
        }
        EXPECT_LE(rt::TimerQueue::instance().size(), timersAtStart_);
    }

    void Snapshot(const std::string& name) {
        Settle(5);
        std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
        ASSERT_TRUE(host_->writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/menus-" + name + ".png"));
    }

    std::vector<std::weak_ptr<OWindow>> opened_;
    std::size_t timersAtStart_ = 0;
};
