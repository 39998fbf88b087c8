// The number pops: their prepared bitmaps, their place, their flight and the container's steps.
#include <gtest/gtest.h>

#include <memory>

#include "../../../engine/display/DisplayTest.h"
#include "UI.h"
#include "UIColours.h"
#include "engine/display/OBitmap.h"
#include "main/objects/particle/CParticleContainer.h"
#include "main/objects/particle/CPrototypeFactory.h"
#include "main/objects/particle/CSimpleDigitParticle.h"
#include "rt/Trace.h"

namespace {

// Font, colour object and prepared bitmaps are static, so the fixture sets them before each test
// and clears the first two afterwards. The bitmap lists stay behind; the next constructor prepares
// its three numbers again.
class ParticlesTest : public DisplayTest {
protected:
    ParticlesTest() {
        UI::OFont = Font();
        UI::iGameColor = UIColours::Game();
        // Seven colours for each of three numbers. The tests look a bitmap up by the number's text
        // first and by the colour index second.
        CPrototypeFactory::_createDigitParticleBitmaps(7, {"1", "22", "30"});
        container = std::make_shared<CParticleContainer>();
    }
    ~ParticlesTest() override {
        container->Free();
        UI::OFont = nullptr;
        UI::iGameColor = nullptr;
    }

    // The pop added last, and the bitmap it shows.
    CSimpleDigitParticle& Pop(int fromEnd = 1) {
        // Counts back from the newest child: with three children, 1 gives index 2 and 2 gives
        // index 1. The cast is unchecked, so it relies on the container holding nothing but pops.
        return static_cast<CSimpleDigitParticle&>(*container->getChildAt(container->numChildren() - fromEnd));
    }
    static const OBitmap& Shown(const CSimpleDigitParticle& pop) {
        return static_cast<const OBitmap&>(*pop.getChildAt(0));
    }

    std::shared_ptr<CParticleContainer> container;
};

TEST_F(ParticlesTest, EachNumberHasItsOwnBitmapInEachColour) {
    const auto& lists = CPrototypeFactory::aListParticle;
    ASSERT_EQ(lists.at("1").size(), 7u);
    EXPECT_LT(lists.at("1")[0]->iWidth, lists.at("22")[0]->iWidth) << "not the first number's bitmaps for all";
    // White and red differ in their pixels, not in their size.
    const auto& white = *lists.at("30")[0];
    const auto& red = *lists.at("30")[1];
    EXPECT_EQ(white.iWidth, red.iWidth);
    // iX and iY hold the bitmap's offset from the number's centre, so negating them gives the
    // centre's pixel position inside the bitmap.
    const int cx = int(-white.iX), cy = int(-white.iY);  // the number's centre
    bool differ = false;
    // Compares up to 21 pixels along the centre row, because a single pixel could miss the strokes
    // and be equal in both colours.
    for (int dx = -10; dx <= 10 && !differ; ++dx) {
        differ = white.iBM->getPixel32(cx + dx, cy) != red.iBM->getPixel32(cx + dx, cy);
    }
    EXPECT_TRUE(differ);
}

TEST_F(ParticlesTest, PreparingAgainReplacesThoseNumbersAndKeepsTheOthersUntilTheScaleChanges) {
    auto& lists = CPrototypeFactory::aListParticle;
    // Both are taken by value because the list entries are replaced below, while the old height of
    // "30" is still read at the end.
    const auto one = lists.at("1")[0];
    const auto thirty = lists.at("30")[0];
    CPrototypeFactory::_createDigitParticleBitmaps(3, {"1"});
    // The new list of three replaces the old seven; no old colours are left at its end.
    EXPECT_EQ(lists.at("1").size(), 3u);
    EXPECT_NE(lists.at("1")[0], one);
    EXPECT_EQ(lists.at("30")[0], thirty);

    UseStage(1600, 1200);  // scale 2
    CPrototypeFactory::_createDigitParticleBitmaps(7, {"30"});
    // "1" and "22" were not asked for again, yet they are gone: a new scale drops every list drawn
    // at the old one.
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_NEAR(lists.at("30")[0]->iHeight, 2 * thirty->iHeight, 1) << "drawn at the new scale";
}

TEST_F(ParticlesTest, APopIsPlacedInWholeUnitsInsideTheDesignAreaInItsColour) {
    container->addSimpleDigitParticle("22", 9, 800, 0, 1);
    CSimpleDigitParticle& corner = Pop();
    const OBitmap& shown = Shown(corner);
    EXPECT_EQ(shown.prOBM(), CPrototypeFactory::aListParticle.at("22")[2]) << "colour 9 mod 7, shared";
    // The pop was asked for at the right edge, x 800 and y 0. Its centre is moved inwards by half
    // its size, so that the whole number stays visible.
    EXPECT_DOUBLE_EQ(corner.prX(), 800 - shown.prWidth() / 2);
    EXPECT_DOUBLE_EQ(corner.prY(), shown.prHeight() / 2);

    container->addSimpleDigitParticle("1", 0, 300.9, 200.7, 1);
    // The fraction is cut off, not rounded: 300.9 gives 300, where rounding would give 301.
    EXPECT_EQ(Pop().prX(), 300);
    EXPECT_EQ(Pop().prY(), 200);
    EXPECT_EQ(container->particleCount(), 2u);

    rt::TraceCapture trace;
    // "44" has no prepared list, so the call adds no pop and only leaves a trace line. The capture
    // has to exist before the call.
    container->addSimpleDigitParticle("44", 0, 300, 200, 1);
    EXPECT_EQ(container->particleCount(), 2u);
    EXPECT_TRUE(trace.contains("never prepared"));
}

TEST_F(ParticlesTest, PopsRiseOrFallAndTurnAndBothLeaveAfterTheirThirtyFirstStep) {
    container->addSimpleDigitParticle("1", 0, 300, 300, 1);
    container->addSimpleDigitParticle("22", 0, 400, 300, -1);
    CSimpleDigitParticle& up = Pop(2);
    CSimpleDigitParticle& down = Pop(1);
    const double start = up.y();
    ASSERT_EQ(down.y(), start);
    for (int step = 1; step <= 30; ++step) {
        Frame();
        if (step == 1) {
            // y grows downwards, so rising means a smaller y. The heights checked here fit a first
            // step of 4 that shrinks by 0.2 each time: 4n - 0.1n(n-1) gives 42 for n = 20.
            EXPECT_DOUBLE_EQ(up.y(), start - 4);
        }
        if (step == 20) {
            EXPECT_NEAR(up.y(), start - 42, 1e-9) << "stands still 42 pixels up";
        }
        EXPECT_NEAR(down.y() - start, start - up.y(), 1e-9) << "mirrored, step " << step;
    }
    EXPECT_EQ(container->particleCount(), 2u);
    // Past the top the pop sinks back: 120 - 87 = 33 after step 30, and 124 - 93 = 31 after step
    // 31.
    EXPECT_NEAR(up.y(), start - 33, 1e-9);
    // The next step takes both pops out of the container. These references keep them alive so that
    // their last positions can still be read.
    auto keepUp = up.sharedAs<CSimpleDigitParticle>();
    auto keepDown = down.sharedAs<CSimpleDigitParticle>();
    Frame();
    EXPECT_EQ(container->particleCount(), 0u);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_NEAR(keepUp->y(), start - 31, 1e-9) << "it still moved in its last step";
    EXPECT_NEAR(keepDown->y(), start + 31, 1e-9);
    EXPECT_DOUBLE_EQ(keepUp->prX(), 300) << "never moved sideways";
}

}  // namespace
