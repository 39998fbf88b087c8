// Positioned containers in design units, the container maker and freeing through plain containers.
#include <gtest/gtest.h>

#include "../EngineTest.h"
#include "engine/display/OSprite.h"
#include "rt/Shape.h"

namespace {

// Checks that OSprite keeps its position and size in design units while the underlying display
// object holds pixels, that its maker builds a container from a row, and that Free clears a whole
// tree. The tests set the stage size or build the tree first, then compare the two views of the
// same object.
class OSpriteTest : public EngineTest {};

TEST_F(OSpriteTest, DesignUnitsTimesTheScaleAreDisplayPixels) {
    // The scale is the smaller of 1280 / 800 and 800 / 600, here 4 / 3, so 30 units are 40 pixels.
    UseStage(1280, 800);
    OSprite sprite;
    sprite.Pos(30, 45);
    EXPECT_DOUBLE_EQ(sprite.x(), 40);
    EXPECT_DOUBLE_EQ(sprite.y(), 60);
    sprite.Move(-3, 1.5);
    EXPECT_EQ(sprite.prX(), 27);
    EXPECT_EQ(sprite.prY(), 46.5);
    EXPECT_DOUBLE_EQ(sprite.x(), 36);
    sprite.prY(0.3);
    EXPECT_DOUBLE_EQ(sprite.y(), 0.4) << "no rounding";
    sprite.graphics().beginFill(0);
    sprite.graphics().drawRect(0, 0, 100, 40);
    // Sizes convert the other way: 100 pixels / (4 / 3) = 75 units.
    EXPECT_DOUBLE_EQ(sprite.prWidth(), 75);
    EXPECT_DOUBLE_EQ(sprite.prHeight(), 30);
    sprite.prVisible(false);
    EXPECT_FALSE(sprite.visible());
}

TEST_F(OSpriteTest, MakeAddsEachChildSpecInOrderAndPlacesTheContainer) {
    rt::Value specs = rt::Value::array({rt::Value::array({Rect(), 10, 10}), rt::Value::array({Rect(), 20, 10})});
    auto built = std::dynamic_pointer_cast<OSprite>(
        ElementRow::Build(rt::Value::array({OSprite::Make(), specs, 5, 6, "ignored", 0, false})));
    ASSERT_TRUE(built);
    ASSERT_EQ(built->numChildren(), 2);
    EXPECT_DOUBLE_EQ(built->getChildAt(1)->width(), 20);
    EXPECT_EQ(built->prX(), 5);
    EXPECT_EQ(built->prY(), 6);
    EXPECT_TRUE(built->visible()) << "a maker does not apply the visibility cell";
}

TEST_F(OSpriteTest, FreeEmptiesPlainContainersAtAnyDepth) {
    // An OSprite subclass that notes its own Free.
    struct Noted : OSprite {
        explicit Noted(int& count) : count(count) {}
        void Free() override {
            // Counting in the override shows that the walk calls the virtual Free on nested
            // OSprites and does not merely detach them.
            ++count;
            OSprite::Free();
        }
        int& count;
    };
    int freed = 0;
    OSprite root;
    // The plain sprites have no Free of their own, so the walk has to pass through them to reach
    // the Noted children. These local pointers keep both alive after removal so that their child
    // counts can still be read.
    auto plain = std::make_shared<rt::Sprite>();
    auto deeper = std::make_shared<rt::Sprite>();
    deeper->addChild(std::make_shared<Noted>(freed));
    deeper->addChild(std::make_shared<rt::Shape>());
    plain->addChild(deeper);
    plain->addChild(std::make_shared<Noted>(freed));
    root.addChild(plain);
    root.addChild(std::make_shared<rt::Shape>());

    root.Free();
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(root.numChildren(), 0);
    EXPECT_EQ(plain->numChildren(), 0);
    EXPECT_EQ(deeper->numChildren(), 0);
}

}  // namespace
