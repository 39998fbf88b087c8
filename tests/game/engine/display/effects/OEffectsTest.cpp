// The effect registry and the effect cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../DisplayTest.h"
#include "engine/display/effects/OEffects.h"

namespace {

// Draws the plain silhouette and notes every Init and Apply.
struct CountingEffect : OEffect {
    void Init(std::string_view colour, std::string_view filter, double strength) override {
        looks.push_back(std::string(colour) + "/" + std::string(filter));
    }
    std::shared_ptr<OBM> Apply(const rt::Value& spec, double scale, double x, double y) override {
        ++renders;
        return OBM::Make(spec, scale, x, y);
    }
    std::vector<std::string> looks;
    int renders = 0;
};

class OEffectsTest : public DisplayTest {
protected:
    // effect_ is declared further down, but its initialiser still runs before this body, so the
    // registry is given a live object.
    OEffectsTest() { OEffects::RegisterEffect("COUNT", effect_); }

    // Only the cells the tests vary are parameters. Each call builds new arrays, so two calls with
    // equal arguments give rows that are equal in content but not the same object.
    static rt::Value Row(rt::Value spec, rt::Value colour = "c", rt::Value filter = "f", rt::Value name = "iA",
                         rt::Value visible = true) {
        return Array({ODisplay::OBitmapMake(), std::move(spec), 1, "COUNT", std::move(colour), std::move(filter), 1, 0,
                      0, std::move(name), 0, std::move(visible)});
    }

    std::shared_ptr<CountingEffect> effect_ = std::make_shared<CountingEffect>();
};

TEST_F(OEffectsTest, IdenticalRowsRenderOnceAndEachCallerGetsPixelsOfItsOwn) {
    rt::Value row = Row(RectSpec(10, 10));
    auto first = OEffects::Make(row);
    // The fill covers the transparent corner and the black body alike, so pixels shared with the
    // cache would show red at (0, 0) or (5, 5) below.
    first->iBM->fillRect({0, 0, 14, 14}, 0xFFFF0000);  // a caller drawing into its copy
    auto second = OEffects::Make(Row(RectSpec(10, 10)));
    auto third = OEffects::Make(row);
    EXPECT_EQ(effect_->renders, 1);
    EXPECT_NE(second->iBM, third->iBM);
    EXPECT_EQ(second->iBM->getPixel32(0, 0), 0u) << "the cached art stays clean";
    EXPECT_EQ(third->iBM->getPixel32(5, 5), 0xFF000000u);
    EXPECT_DOUBLE_EQ(third->iX, first->iX);
    EXPECT_EQ(effect_->looks, std::vector<std::string>{"c/f"}) << "a hit does not touch the effect";
}

// A look only read shares the cache's own pixels; one to draw into is still a copy of them.
TEST_F(OEffectsTest, ALookOnlyReadIsTheCachesOwn) {
    rt::Value row = Row(RectSpec(10, 10));
    auto read = OEffects::Look(row);
    // Pointer equality: two looks at an equal row hand out one object, whereas Make below gives
    // new pixels on the same single render.
    EXPECT_EQ(OEffects::Look(row), read);
    auto drawn = OEffects::Make(row);
    EXPECT_NE(drawn->iBM, read->iBM);
    EXPECT_EQ(drawn->iBM->getPixel32(5, 5), read->iBM->getPixel32(5, 5));
    EXPECT_EQ(effect_->renders, 1);
}

TEST_F(OEffectsTest, RowsThatDifferInAnyCellRenderSeparately) {
    const rt::Value variants[] = {
        Row(RectSpec(10, 10), "c", "f", "iB"),         // field name
        Row(RectSpec(10, 10), "c", "f", "iA", false),  // visibility
        Row(RectSpec(10, 10), "c", "f", nullptr),      // no name
        Row(RectSpec(10, 11)),                         // nested spec cell
        Row(RectSpec(10, 10), "c1", "23"),             // cells that run together alike...
        Row(RectSpec(10, 10), "c12", "3"),             // ...are still told apart
        Row(RectSpec(10, 10), 5, "f"),                 // a number
        Row(RectSpec(10, 10), nullptr, "f"),           // an empty cell
    };
    OEffects::Make(Row(RectSpec(10, 10)));
    for (const rt::Value& row : variants) OEffects::Make(row);
    // The plain row renders once and each of the eight variants must miss both it and one another,
    // so 1 + 8 = 9 renders. The cells "c1", "23" and "c12", "3" both join to "c123", which a key
    // made by plain joining would confuse.
    EXPECT_EQ(effect_->renders, 1 + static_cast<int>(std::size(variants)));
}

TEST_F(OEffectsTest, RowsHoldingADisplayInstanceAreNeverCached) {
    rt::ArtRegistry::instance().define("UI_TestSquare", [] { return ODisplay::MakeArt(RectSpec(8, 8)); });
    rt::Value instance = Array({ODisplay::SpriteLib(), rt::Value(ODisplay::MakeArt(RectSpec(8, 8)))});
    rt::Value byClass = Array({ODisplay::SpriteLib(), rt::Value(rt::ArtRegistry::instance().find("UI_TestSquare"))});

    auto own = OEffects::Make(Row(instance));
    std::size_t entries = OGlobal::LocalCache().size();
    OEffects::Make(Row(instance));
    EXPECT_EQ(effect_->renders, 2);
    EXPECT_EQ(OGlobal::LocalCache().size(), entries) << "nothing read or written";
    OEffects::Make(Row(byClass));
    OEffects::Make(Row(byClass));
    // Two renders came from the instance rows; the first by-class row adds one and the second is a
    // hit, giving 3.
    EXPECT_EQ(effect_->renders, 3);
    ASSERT_TRUE(own);
}

TEST_F(OEffectsTest, EitherSwitchOffRendersEveryTimeAndHandsOutTheEffectsOwnArt) {
    struct KeepsLast : CountingEffect {
        std::shared_ptr<OBM> Apply(const rt::Value& spec, double scale, double x, double y) override {
            // Keeps the very pointer handed out, so the test can tell the effect's own art from a
            // copy.
            return last = CountingEffect::Apply(spec, scale, x, y);
        }
        std::shared_ptr<OBM> last;
    };
    // Each switch is turned off alone while the other stays on, to show that one is enough to
    // bypass the cache.
    void (*const switches[])(bool) = {&OGlobal::LocalCacheEnabled, &OGlobal::UseLocalCache};
    for (auto turn : switches) {
        auto keeps = std::make_shared<KeepsLast>();
        OEffects::RegisterEffect("COUNT", keeps);
        turn(false);
        // EXPECT_EQ takes both sides by reference, so last is read after Make has set it,
        // whichever side is evaluated first.
        EXPECT_EQ(OEffects::Make(Row(RectSpec(10, 10))), keeps->last);
        OEffects::Make(Row(RectSpec(10, 10)));
        EXPECT_EQ(keeps->renders, 2);
        EXPECT_TRUE(OGlobal::LocalCache().empty());
        // The switches are global: left off, this one would also hide the effect of the next in
        // the loop.
        turn(true);
    }
}

TEST_F(OEffectsTest, ClearingTheCacheRendersAgainAndRestartsMakerNumbering) {
    rt::Value row = Row(RectSpec(10, 10));
    OEffects::Make(row);
    // This reference is read again after the clear, which relies on ClearLocalCache emptying the
    // same container.
    auto& cache = OGlobal::LocalCache();
    EXPECT_EQ(cache.at(ODisplay::OBitmapMake()), rt::Value(1)) << "the first maker met";
    EXPECT_EQ(cache.at(ODisplay::SpriteRect()), rt::Value(2));
    EXPECT_EQ(cache.at(rt::Value("functionsIndex")), rt::Value(2));

    OGlobal::ClearLocalCache();
    // The round rectangle is met first after the clear and takes 2, which pushes the plain one to
    // 3; numbers kept from before would leave it at 2.
    OEffects::Make(Row(Array({ODisplay::SpriteRoundRect(), 10, 10, 4})));
    OEffects::Make(row);
    EXPECT_EQ(effect_->renders, 3);
    EXPECT_EQ(cache.at(ODisplay::OBitmapMake()), rt::Value(1));
    EXPECT_EQ(cache.at(ODisplay::SpriteRoundRect()), rt::Value(2));
    EXPECT_EQ(cache.at(ODisplay::SpriteRect()), rt::Value(3));
}

TEST_F(OEffectsTest, AnUnregisteredEffectGivesNoArtAndStoresNothing) {
    rt::Value row = Array({ODisplay::OBitmapMake(), RectSpec(10, 10), 1, "NONE", "c", "f", 1, 4, 5, "", 0, true});
    EXPECT_EQ(OEffects::Make(row), nullptr);
    EXPECT_EQ(OGlobal::LocalCache().size(), 3u) << "only the two makers' numbers and the counter";
    // The element is built all the same: no art and a width of 0, but its x cell of 4 is kept.
    auto element = std::dynamic_pointer_cast<OBitmap>(ElementRow::Build(row));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->prOBM(), nullptr);
    EXPECT_EQ(element->prWidth(), 0);
    EXPECT_EQ(element->prX(), 4);
    EXPECT_EQ(OEffects::Apply(rt::Value(), 1, "NONE", "c", "f"), nullptr);
}

TEST_F(OEffectsTest, ColoursAndFiltersReachOnlyARegisteredEffect) {
    struct Recording : OEffect {
        bool knows(std::string_view colour) const { return FindColor(colour) && FindFilter("f"); }
    };
    auto recording = std::make_shared<Recording>();
    OEffects::RegisterEffect("REC", recording);
    OEffects::RegisterColor("REC", "teal", rt::Value::object());
    OEffects::RegisterFilter("REC", "f", rt::Value::object());
    // A colour for a name without an effect creates none, as the null GetEffect below shows.
    OEffects::RegisterColor("NOBODY", "teal", rt::Value::object());
    EXPECT_TRUE(recording->knows("teal"));
    EXPECT_EQ(OEffects::GetEffect("REC"), recording);
    EXPECT_EQ(OEffects::GetEffect("NOBODY"), nullptr);
}

TEST_F(OEffectsTest, ApplyRendersAnArtObjectWithTheLookUncached) {
    auto art = ODisplay::MakeArt(RectSpec(6, 6));
    auto obm = OEffects::Apply(rt::Value(art), 2, "COUNT", "blue", "f", 1, 3, 4);
    ASSERT_TRUE(obm);
    EXPECT_EQ(effect_->looks, std::vector<std::string>{"blue/f"});
    // The art is 6 wide and drawn at scale 2, so 6 x 2 = 12.
    EXPECT_DOUBLE_EQ(obm->iWidth, 12);
    EXPECT_TRUE(OGlobal::LocalCache().empty());
}

}  // namespace
