/*
 * Tests how the rotator picks the next advert, passes over those still within their delay, and
 * answers a show with one finished callback. A kill ends a running show and runs its callback,
 * while a request that finds no ready advert is answered at once. The fixture puts a virtual clock
 * at 0, so time passes only when a test sets it.
 */
#include "engine/ad/AdRotator.h"

#include <gtest/gtest.h>

#include "engine/ad/OAdController.h"
#include "engine/ad/OQuillmoorAd.h"
#include "rt/Clock.h"
#include "rt/Sprite.h"

namespace {

// An advert that notes its shows and stays until killed.
class CountingAd : public Ad {
public:
    using Ad::Ad;
    int shows = 0;
    void ShowInterLevelAd(Finished done) override {
        // The callback goes on to the base class, so the real show logic still runs and only the
        // count is added.
        Ad::ShowInterLevelAd(std::move(done));
        ++shows;
    }
};

class Rotator : public ::testing::Test {
protected:
    // The clock is installed globally, so TearDown has to take it out or later tests would run on
    // this one's time.
    void SetUp() override { rt::setClock(clock); }
    void TearDown() override { rt::setClock(nullptr); }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>(0);
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    int finished = 0;
    IAd::Finished done = [this] { ++finished; };
};

}  // namespace

TEST_F(Rotator, WithEmptyListsEveryRequestAnswersAtOnce) {
    AdRotator rotator({}, {}, {});
    rotator.Init(layer, "de");
    rotator.ShowPreGameAd(done);
    EXPECT_EQ(finished, 1);
    rotator.ShowInterLevelAd();  // no callback: nothing at all
    rotator.ShowEndGameAd(done);
    // No show is running, so this kill answers nobody and the count stays at the two requests that
    // had a callback.
    rotator.KillInterLevelAd();
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(rotator.getInterLevelRect());
    EXPECT_EQ(rotator.language(), "de");

    AdRotator noLists;
    noLists.ShowInterLevelAd(done);
    EXPECT_EQ(finished, 3);
}

TEST_F(Rotator, AnAdvertWithinItsDelayIsSkippedForTheNextReadyOne) {
    auto slow = std::make_shared<CountingAd>(30);
    auto quick = std::make_shared<CountingAd>(0);
    AdRotator rotator(std::nullopt, AdsList::Adverts{slow, quick});
    rotator.ShowInterLevelAd(done);  // 0 s: slow
    rotator.KillInterLevelAd();
    clock->set(10'000);
    rotator.ShowInterLevelAd(done);  // quick's turn
    rotator.KillInterLevelAd();
    rotator.ShowInterLevelAd(done);  // slow is not ready: quick again
    rotator.KillInterLevelAd();
    EXPECT_EQ(slow->shows, 1);
    EXPECT_EQ(quick->shows, 2);
    // Delays are in seconds and the clock in milliseconds, so exactly 30 s after its show at 0
    // slow is ready again. This fourth show is not killed, which is why finished stays at 3.
    clock->set(30'000);
    rotator.ShowInterLevelAd(done);
    EXPECT_EQ(slow->shows, 2);
    EXPECT_EQ(finished, 3);

    AdRotator lonely(std::nullopt, AdsList::Adverts{std::make_shared<CountingAd>(30)});
    lonely.ShowInterLevelAd(done);
    lonely.ShowInterLevelAd(done);  // nothing ready: answered at once
    EXPECT_EQ(finished, 4);
}

TEST_F(Rotator, TwoReadyAdvertsTakeTurns) {
    auto first = std::make_shared<CountingAd>();
    auto second = std::make_shared<CountingAd>();
    AdRotator rotator(std::nullopt, AdsList::Adverts{first, second});
    for (int i = 0; i < 4; ++i) {
        rotator.ShowInterLevelAd(done);
        rotator.KillInterLevelAd();
    }
    EXPECT_EQ(first->shows, 2);
    EXPECT_EQ(second->shows, 2);
}

TEST_F(Rotator, AShowEndsOnceAndInitEndsItSilently) {
    auto ad = std::make_shared<CountingAd>();
    AdRotator rotator(std::nullopt, AdsList::Adverts{ad});
    rotator.ShowInterLevelAd(done);
    rotator.KillInterLevelAd();
    rotator.KillInterLevelAd();
    EXPECT_EQ(finished, 1);

    rotator.ShowInterLevelAd(done);
    // Init drops the running show together with its callback, so the kill after it finds nothing
    // to answer and finished stays at 1.
    rotator.Init(layer);
    EXPECT_FALSE(ad->isShowing());
    rotator.KillInterLevelAd();
    EXPECT_EQ(finished, 1);
}

TEST_F(Rotator, TheInHouseBannerShowsNothingWithoutTheAdListService) {
    OAdController::reset();
    auto banner = std::make_shared<OQuillmoorAd>(rt::Rectangle{0, 0, 800, 300});
    AdRotator rotator(std::nullopt, AdsList::Adverts{banner});
    rotator.Init(layer);
    rotator.ShowInterLevelAd(done);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(rotator.getInterLevelRect());
    rotator.KillInterLevelAd();
    // Drawing nothing does not lose the callback: by the time of the kill the one request has had
    // its one answer.
    EXPECT_EQ(finished, 1);
}
