#include <gtest/gtest.h>

#include "rt/Bitmap.h"
#include "rt/HitTest.h"
#include "rt/Renderer.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace rt {
namespace {

TEST(ContainerTest, AddsChildrenInOrder) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto sprite = std::make_shared<Sprite>();
    auto shape = std::make_shared<Shape>();
    auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4));
    stage->addChild(sprite);
    sprite->addChild(shape);
    sprite->addChild(bitmap);
    EXPECT_EQ(sprite->getChildIndex(bitmap.get()), 1);
    EXPECT_EQ(shape->stage(), stage.get());
    Renderer renderer;
    BitmapData frame(100, 100);
    renderer.render(*stage, frame);
    EXPECT_EQ(hitTestStage(*stage, 1, 1), stage);
}

}  // namespace
}  // namespace rt
