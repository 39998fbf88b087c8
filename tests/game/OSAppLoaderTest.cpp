// The logo show on a logo of 20 + 30 pieces: the fall order, the hand-over once, and re-centring on a
// resize.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "OSAppLoader.h"
#include "rt/ArtRegistry.h"
#include "rt/Bitmap.h"
#include "rt/HeadlessHost.h"
#include "rt/Random.h"
#include "rt/Stage.h"

namespace {

// The counts differ so that the test can tell which group falls first. They also fix the index
// ranges in pieces(): 0 to 29 for group 0 and 30 to 49 for group 1.
constexpr int kGroup0 = 30;
constexpr int kGroup1 = 20;

// Each piece wraps its square in a further sprite, which gives the loader something to flatten
// into a bitmap. The pieces stand 12 apart and are 10 wide, so they do not overlap within a group.
std::shared_ptr<rt::DisplayObject> makeLogo() {
    auto logo = std::make_shared<rt::Sprite>();
    for (int count : {kGroup0, kGroup1}) {
        auto group = std::make_shared<rt::Sprite>();
        for (int i = 0; i < count; ++i) {
            auto piece = std::make_shared<rt::Sprite>();
            auto square = std::make_shared<rt::Sprite>();
            square->graphics().beginFill(0xFFFFFF);
            square->graphics().drawRect(0, 0, 10, 10);
            square->graphics().endFill();
            piece->addChild(square);
            piece->setX(-200 + 12 * i);
            group->addChild(piece);
        }
        logo->addChild(group);
    }
    return logo;
}

// Counts the hand-over in place of starting an application.
class CountingLoader final : public OSAppLoader {
public:
    int handOvers = 0;

protected:
    void addApplication() override { ++handOvers; }
};

class LogoShow : public testing::Test {
protected:
    void SetUp() override {
        rt::ArtRegistry::instance().define("TestLogo", makeLogo);
        OSAppLoader::LWHITE = OSAppLoader::LCOLOR = "TestLogo";
        // A fixed seed makes each run of the show the same.
        rt::Random::seed(3);
    }
    // The logo names are static, and the art they were pointed at is dropped here, so both are put
    // back.
    void TearDown() override {
        OSAppLoader::LWHITE = "OSAppLoader_LWHITE";
        OSAppLoader::LCOLOR = "OSAppLoader_LCOLOR";
        rt::ArtRegistry::instance().reset();
    }
    // The pieces of both groups of the colour logo, group 0 first.
    std::vector<rt::DisplayObject*> pieces() const {
        // The pointers are borrowed from the colour logo and must not outlive it; the test fetches
        // them anew for each frame.
        std::vector<rt::DisplayObject*> all;
        for (int group = 0; group < 2; ++group) {
            auto container =
                std::dynamic_pointer_cast<rt::DisplayObjectContainer>(loader_->color()->children()[group]);
            for (const auto& piece : container->children()) all.push_back(piece.get());
        }
        return all;
    }

    rt::HeadlessHost host_{800, 600};
    std::shared_ptr<CountingLoader> loader_ = std::make_shared<CountingLoader>();
};

TEST_F(LogoShow, PiecesAreFlattenedAndFallOneANewEachFrameGroupOneFirst) {
    host_.stage().addChild(loader_);
    auto* piece = pieces().front();
    EXPECT_TRUE(
        dynamic_cast<rt::Bitmap*>(dynamic_cast<rt::DisplayObjectContainer*>(piece)->children().front().get()))
        << "each piece shows one bitmap";
    while (loader_->state() != OSAppLoader::ST_REMOVE) host_.runFrames(1);

    // Holds the frame in which each piece first moved down, with -1 for one that has not moved.
    std::vector<int> startedAt(kGroup0 + kGroup1, -1);
    int frame = 0;
    while (loader_->state() == OSAppLoader::ST_REMOVE && frame < 400) {
        host_.runFrames(1);
        auto all = pieces();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (startedAt[i] < 0 && all[i]->y() > 0) startedAt[i] = frame;
        }
        // The count stands still until the first piece moves, so that piece gets frame 0 however
        // long the show waits before it.
        if (std::any_of(startedAt.begin(), startedAt.end(), [](int at) { return at >= 0; })) ++frame;
    }
    // Sets leave the order within a group free, yet two pieces starting in one frame would leave a
    // number missing. Group 1 must fill 0 to 19 and group 0 must fill 20 to 49.
    std::set<int> group0(startedAt.begin(), startedAt.begin() + kGroup0);
    std::set<int> group1(startedAt.begin() + kGroup0, startedAt.end());
    std::set<int> first, second;
    for (int i = 0; i < kGroup1; ++i) first.insert(i);
    for (int i = kGroup1; i < kGroup1 + kGroup0; ++i) second.insert(i);
    EXPECT_EQ(group1, first) << "group 1 starts one piece a frame";
    EXPECT_EQ(group0, second) << "then group 0";

    host_.runFrames(2);
    EXPECT_EQ(loader_->state(), OSAppLoader::ST_END);
    EXPECT_EQ(loader_->color(), nullptr);
    EXPECT_EQ(loader_->handOvers, 1);
    // Further frames after the end must not hand over again.
    host_.runFrames(10);
    EXPECT_EQ(loader_->handOvers, 1);
}

TEST_F(LogoShow, AResizeDuringTheShowCentresBothLogosAgain) {
    host_.stage().addChild(loader_);
    EXPECT_EQ(loader_->white()->x(), 400);
    // Odd sizes show the rounding: half of 1001 is 500.5 and half of 701 is 350.5, and both are
    // taken down to whole pixels.
    host_.stage().resize(1001, 701);
    for (const auto& logo : {loader_->white(), loader_->color()}) {
        EXPECT_EQ(logo->x(), 500);
        EXPECT_EQ(logo->y(), 350);
    }
}

}  // namespace
