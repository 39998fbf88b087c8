/*
 * Drives the runtime through rt::HeadlessHost, with no window and a clock that the tests move
 * themselves, so times can be compared exactly. Input is given to the host, then runPass,
 * runFrames or runUntil carries it to the stage's listeners. The results are read from event logs,
 * frame counts and the pixels of the drawn frame. Timers and posted tasks live in singletons
 * shared by the whole process, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rt/HeadlessHost.h"
#include "rt/KeyboardEvent.h"
#include "rt/Keyboard.h"
#include "rt/MainLoop.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Timeout.h"
#include "rt/TimerQueue.h"
#include "rt/Trace.h"

namespace {

using Log = std::vector<std::string>;

class HeadlessHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting both before and after keeps timers and tasks of one test, or of code that ran
        // earlier, from firing in the next.
        rt::TimerQueue::instance().reset();
        rt::MainLoop::instance().reset();
    }
    void TearDown() override {
        rt::TimerQueue::instance().reset();
        rt::MainLoop::instance().reset();
    }

    // Counts frame events for the listener's life.
    struct FrameCounter {
        // The listener holds this object's address, so a counter must stay where it was made. It
        // must also go before its dispatcher does, so the tests declare it after the host.
        explicit FrameCounter(rt::EventDispatcher& on) : on(on) {
            id = on.addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { ++frames; });
        }
        ~FrameCounter() { on.removeEventListener(id); }
        rt::EventDispatcher& on;
        rt::EventDispatcher::ListenerId id;
        int frames = 0;
    };
};

TEST_F(HeadlessHostTest, APassRunsInputThenTimersThenPostedTasksThenTheFrame) {
    rt::HeadlessHost host(100, 100);
    Log log;
    host.stage().addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { log.push_back("input"); });
    host.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { log.push_back("frame"); });
    // Uses up the frame that is due at the start, so that the single pass below has none to send.
    host.runFrames(1);
    log.clear();
    // The timer and the task are queued before the mouse press, so the order in the log comes from
    // the pass and not from the order of these calls.
    rt::setTimeout([&] { log.push_back("timer"); }, 1);
    rt::MainLoop::instance().post([&] { log.push_back("task"); });
    host.mouseDown({10, 10});
    host.runUntil(1);  // one pass
    EXPECT_EQ(log, (Log{"input", "timer", "task"}));
    // At 60 Hz the second frame is due after 16.67 ms, which the host counts as millisecond 16.
    host.runUntil(16);
    EXPECT_EQ(log.back(), "frame");
}

TEST_F(HeadlessHostTest, A144HzDisplayStillGetsSixtyFrameEventsASecond) {
    rt::HeadlessHost host(64, 48);
    FrameCounter counter(host.stage());
    int passes = 0;
    // 432 * 1000 / 144 is exactly 3000, so the loop makes 432 passes in three seconds, and 180 of
    // them may carry a frame.
    for (int vsync = 0; vsync * 1000 / 144 < 3000; ++vsync, ++passes) {
        host.clock().set(vsync * 1000 / 144);  // a present every 6.9 ms
        host.runPass();
        // The + 1 at the end is the frame at time 0. At 13 ms the limit is 14 * 60 / 1000 + 1 = 1,
        // and at 20 ms it is 2.
        EXPECT_LE(counter.frames, (host.clock().nowMs() + 1) * 60 / 1000 + 1);  // never ahead of 60 Hz
    }
    EXPECT_EQ(passes, 432);
    EXPECT_EQ(counter.frames, 180);
}

TEST_F(HeadlessHostTest, AFrameWithNoChangeIsNeitherDrawnNorPresentedButItsEventGoesOut) {
    rt::HeadlessHost host(64, 48);
    FrameCounter counter(host.stage());
    auto box = std::make_shared<rt::Shape>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 10, 10);
    host.stage().addChild(box);
    host.runFrames(1);
    EXPECT_EQ(host.framesPresented(), 1);
    // An unchanged version later shows that the bitmap was not even redrawn, which the count of
    // presented frames alone would not tell.
    std::uint64_t drawnVersion = host.frame().version();

    host.runFrames(30);
    EXPECT_EQ(counter.frames, 31);
    EXPECT_EQ(host.framesPresented(), 1);
    EXPECT_EQ(host.frame().version(), drawnVersion);

    // The box now covers x 20 to 29, so a red pixel at x 25 can come only from the new drawing.
    box->setX(20);
    host.runFrames(1);
    EXPECT_EQ(host.framesPresented(), 2);
    EXPECT_EQ(host.frame().getPixel32(25, 5), 0xFFFF0000u);
}

TEST_F(HeadlessHostTest, ASnapshotShowsTheDrawnScene) {
    rt::HeadlessHost host(160, 120);
    host.stage().setColor(0x203040);
    auto card = std::make_shared<rt::Sprite>();
    card->graphics().beginFill(0xE03020);
    card->graphics().drawRect(0, 0, 60, 40);
    card->graphics().endFill();
    card->setX(20);
    card->setY(30);
    auto ring = std::make_shared<rt::Shape>();
    ring->graphics().beginFill(0xF0F0F0);
    ring->graphics().drawCircle(120, 60, 25);
    ring->graphics().drawCircle(120, 60, 12);  // even-odd: a hole
    ring->graphics().endFill();
    host.stage().addChild(card);
    host.stage().addChild(ring);
    host.runFrames(1);

    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    std::string path = std::string(ZORBINTH_ARTEFACTS_DIR) + "/headless-host-scene.png";
    ASSERT_TRUE(host.writeSnapshot(path));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // cairo returns a surface object even when loading fails, so its status has to be asked before
    // its size means anything.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 160);
    EXPECT_EQ(cairo_image_surface_get_height(png), 120);
    cairo_surface_destroy(png);

    struct Probe {
        int x, y;
        std::uint32_t rgb;
    };
    // The card covers 20 to 79 by 30 to 69, so (79, 69) is its last pixel and (80, 70) lies just
    // outside. (120, 40) is 20 from the ring's centre, between the radii 12 and 25, and the centre
    // itself shows the stage colour through the hole.
    for (Probe p : {Probe{50, 50, 0xE03020}, Probe{5, 5, 0x203040}, Probe{120, 40, 0xF0F0F0},
                    Probe{120, 60, 0x203040}, Probe{79, 69, 0xE03020}, Probe{80, 70, 0x203040}}) {
        EXPECT_EQ(host.frame().getPixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
    }
}

TEST_F(HeadlessHostTest, HeldKeysRepeatAndFocusLossReleasesThem) {
    rt::HeadlessHost host(100, 100);
    std::vector<std::string> log;
    for (auto type : {rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::KEY_UP}) {
        host.stage().addEventListener(type, [&](rt::Event& e) {
            log.push_back(e.type() + " " + std::to_string(host.clock().nowMs()));
            e.preventDefault();
        });
    }
    host.stage().addEventListener(rt::Event::DEACTIVATE, [&](rt::Event&) { log.push_back("deactivate"); });
    host.keyDown(rt::Keyboard::BACK);
    host.keyDown(rt::Keyboard::BACK);  // a second down while held is a platform repeat: ignored
    // Stops one millisecond before the repeat due at 800, so the release below comes at 799 with a
    // repeat still pending.
    host.runUntil(799);
    EXPECT_EQ(log, (Log{"keyDown 0", "keyDown 500", "keyDown 600", "keyDown 700"}));
    log.clear();
    host.deactivate();
    host.runUntil(2000);
    // The key goes up before the stage hears of the lost focus, and the run to 2000 brings no
    // further repeat.
    EXPECT_EQ(log, (Log{"keyUp 799", "deactivate"}));
    EXPECT_FALSE(host.application().quitRequested());  // Back was prevented each time
}

TEST_F(HeadlessHostTest, BackLeftToItsDefaultClosesTheApplication) {
    rt::HeadlessHost host(100, 100);
    FrameCounter counter(host.stage());
    host.runFrames(2);
    host.keyDown(rt::Keyboard::BACK);
    // No listener prevents Back here, so the host stops and the call returns without sending any
    // of the 100 frames.
    host.runFrames(100);
    EXPECT_TRUE(host.application().quitRequested());
    EXPECT_EQ(counter.frames, 2);
}

TEST_F(HeadlessHostTest, AZeroSizeStageRunsAndReportsWhatItCannotDo) {
    // Must exist before the host, because the warning is traced while the host is constructed.
    rt::TraceCapture trace;
    rt::HeadlessHost host(0, 0);
    EXPECT_TRUE(trace.contains("nothing will show"));
    host.click({0, 0});
    host.runFrames(3);
    EXPECT_FALSE(host.writeSnapshot(std::string(ZORBINTH_ARTEFACTS_DIR) + "/never.png"));
    EXPECT_TRUE(trace.contains("not written"));
}

}  // namespace
