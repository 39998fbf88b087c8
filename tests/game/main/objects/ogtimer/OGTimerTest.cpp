// The level clock: mm:ss on its four counters, the red background, and the flash sequences while time
// runs low.
#include "main/objects/ogtimer/OGTimer.h"

#include "../../windows/PlayPanelFixture.h"

namespace {

class Clock : public PlayPanelFixture {
protected:
    void SetUp() override {
        PlayPanelFixture::SetUp();
        timer = New<OGTimer>();
        timer->Pos(610, 75);
        layer->addChild(timer);
    }

    // Joins the four values and puts the colon after the second character, which is right only
    // while each counter holds a single digit.
    std::string Shown() const {
        std::string digits;
        for (const auto& counter : {timer->iMinuteCounter1, timer->iMinuteCounter2, timer->iSecondCounter1,
                                    timer->iSecondCounter2})
            digits += std::to_string(counter->prValue());
        return digits.substr(0, 2) + ":" + digits.substr(2);
    }
    // Frames until the current flash sequence ends; -1 after the limit.
    int FramesToEndOfSequence(int limit = 200) {
        // A frame is stepped before each look at the state, so the result counts frames from the
        // call on and is at least 1.
        for (int frames = 1; frames <= limit; ++frames) {
            Frames(1);
            if (timer->State() == OGTimer::stNormalBorder) return frames;
        }
        return -1;
    }

    std::shared_ptr<OGTimer> timer;
};

}  // namespace

TEST_F(Clock, ShowsMinutesAndSecondsOnItsFourCounters) {
    EXPECT_EQ(Shown(), "00:00");
    struct Case {
        int seconds;
        // 61 s is one minute and one second, 5999 s = 99 * 60 + 59 is the most that four digits
        // can show, and a time below zero counts as 0.
        const char* shown;
    } cases[] = {{300, "05:00"}, {59, "00:59"}, {0, "00:00"}, {61, "01:01"}, {5999, "99:59"}, {-3, "00:00"}};
    for (const Case& c : cases) {
        timer->ChangeTime(c.seconds);
        EXPECT_EQ(Shown(), c.shown) << c.seconds;
        EXPECT_EQ(timer->Seconds(), std::max(c.seconds, 0));
    }
}

TEST_F(Clock, ShowingLeavesTheRedBackgroundOutAndHidingPutsItOut) {
    timer->prVisible(true);
    EXPECT_TRUE(timer->iTimeBorder->visible());
    EXPECT_TRUE(timer->iMinuteCounter1->prVisible());
    EXPECT_FALSE(timer->FonVisible());
    EXPECT_FALSE(timer->iFreeze->visible());
    timer->FonVisible(true);
    timer->ChangeTime(30);
    timer->State(OGTimer::stSplashBorder);
    // Five frames stop in the middle of a flash, so hiding has to end the sequence as well as put
    // out the background.
    Frames(5);
    timer->prVisible(false);
    EXPECT_FALSE(timer->FonVisible());
    EXPECT_EQ(timer->State(), OGTimer::stNormalBorder);
    timer->prVisible(true);
    EXPECT_FALSE(timer->FonVisible());
    EXPECT_TRUE(timer->iSecondCounter2->prVisible());
}

TEST_F(Clock, ASequenceIsThreeFlashesOf32FramesThenTheBackgroundGoesOut) {
    timer->prVisible(true);
    timer->ChangeTime(39);
    timer->FonVisible(true);
    timer->State(OGTimer::stSplashBorder);
    // Alpha falls by 0.05 a frame, so 16 frames take it from 1 to 0.2, and the next 16 bring it
    // back.
    Frames(16);
    EXPECT_DOUBLE_EQ(timer->Alpha(), 0.2);
    EXPECT_DOUBLE_EQ(timer->alpha(), 0.2);
    Frames(16);
    EXPECT_DOUBLE_EQ(timer->Alpha(), 1);
    EXPECT_TRUE(timer->FonVisible());
    // Three flashes are 3 * 32 = 96 frames, and 32 of them have passed.
    EXPECT_EQ(FramesToEndOfSequence(), 64);
    EXPECT_FALSE(timer->FonVisible());
    Frames(10);
    EXPECT_DOUBLE_EQ(timer->Alpha(), 1);  // a finished sequence leaves the clock at full alpha
}

TEST_F(Clock, TimeUpEndsTheSequenceAtOnceAndACutFlashRunsBackToFullAlpha) {
    timer->prVisible(true);
    timer->ChangeTime(1);
    timer->FonVisible(true);
    timer->State(OGTimer::stSplashBorder);
    Frames(4);
    timer->ChangeTime(0);
    Frames(1);
    EXPECT_EQ(timer->State(), OGTimer::stNormalBorder);
    EXPECT_FALSE(timer->FonVisible());
    EXPECT_LT(timer->Alpha(), 1);
    // Down to 0.2 and back: 16 - 5 frames down, 16 up.
    Frames(26);
    // 5 + 26 = 31 of the flash's 32 frames have passed, which leaves alpha one step short of 1.
    EXPECT_LT(timer->Alpha(), 1);
    Frames(1);
    EXPECT_DOUBLE_EQ(timer->Alpha(), 1);
    Frames(5);
    EXPECT_DOUBLE_EQ(timer->Alpha(), 1);
}

TEST_F(Clock, LateFramesAreNotCaughtUp) {
    timer->ChangeTime(30);
    timer->State(OGTimer::stSplashBorder);
    host->clock().advance(1000);
    Frames(1);
    // A second is worth about 60 frames, nearly two flashes, yet alpha has moved by a single step
    // of 0.05.
    EXPECT_DOUBLE_EQ(timer->Alpha(), 0.95);
}
