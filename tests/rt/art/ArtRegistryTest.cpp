/*
 * Writes a small vector drawing, a 30 by 20 picture and a file that is no picture into a temporary
 * folder, then asks the art registry for them by name. Each test goes from find() to an art class
 * and, where a class is found, from instantiate() to a display object whose content is checked.
 * The registry is a single shared instance, so the fixture points it at the folder before a test
 * and resets it afterwards.
 */
#include <gtest/gtest.h>

#include "rt/ArtRegistry.h"
#include "rt/Bitmap.h"
#include "rt/Sprite.h"
#include "rt/Trace.h"
#include "rt/Value.h"
#include "rt/picture/PictureSamples.h"

namespace rt {
namespace {

class ArtRegistryTest : public ::testing::Test {
protected:
    ArtRegistryTest() {
        samples::writeFile(folder_.path() / "UI_OIRight.svg",
                           "<svg xmlns='http://www.w3.org/2000/svg'><path id='arrow' d='M0 0 L20 10 L0 20 Z'/></svg>");
        samples::writeFile(folder_.path() / "OEmbedsLevels_PictureLevel1.png", samples::redPng(30, 20));
        samples::writeFile(folder_.path() / "Broken.png", "not a picture");
        registry().setArtDirectory(folder_.path());
    }
    // This body runs before folder_ is destroyed, so the registry is reset while the folder object
    // still exists.
    ~ArtRegistryTest() override { registry().reset(); }

    static ArtRegistry& registry() { return ArtRegistry::instance(); }

    TempFolder folder_{"art-registry"};
};

TEST_F(ArtRegistryTest, VectorArtGivesAFreshTreePerInstance) {
    auto arrow = registry().find("UI_OIRight");
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->name(), "UI_OIRight");
    EXPECT_EQ(registry().find("UI_OIRight"), arrow) << "one class per name";
    auto first = std::dynamic_pointer_cast<Sprite>(arrow->instantiate());
    auto second = std::dynamic_pointer_cast<Sprite>(arrow->instantiate());
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    ASSERT_TRUE(first->getChildByName("arrow") && second->getChildByName("arrow"));
    EXPECT_NE(first->getChildByName("arrow"), second->getChildByName("arrow"));
    // Different child pointers could still share state, so one arrow is moved and the other must
    // stay at 0.
    first->getChildByName("arrow")->setX(50);
    EXPECT_EQ(second->getChildByName("arrow")->x(), 0);
    Value held(arrow);
    EXPECT_TRUE(held.isArt());
    EXPECT_EQ(held.asArt()->name(), "UI_OIRight");
}

// Also when the class was prepared, its picture decoded ahead on a worker.
TEST_F(ArtRegistryTest, PicturesGiveNewBitmapsSharingOnePixelBuffer) {
    for (bool prepared : {false, true}) {
        // find() gives one class per name, so without this reset the prepared round could get the
        // class whose picture the first round had already decoded.
        registry().reset();
        registry().setArtDirectory(folder_.path());
        auto picture = registry().find("OEmbedsLevels_PictureLevel1");
        ASSERT_TRUE(picture);
        if (prepared) picture->prepare();
        auto first = std::dynamic_pointer_cast<Bitmap>(picture->instantiate());
        auto second = std::dynamic_pointer_cast<Bitmap>(picture->instantiate());
        ASSERT_TRUE(first && second);
        EXPECT_NE(first, second);
        ASSERT_TRUE(first->bitmapData()) << prepared;
        EXPECT_EQ(first->bitmapData(), second->bitmapData());
        EXPECT_EQ(first->bitmapData()->width(), 30);
    }
}

TEST_F(ArtRegistryTest, UnknownAndUnsafeNamesGiveNullWithATraceLine) {
    for (const char* name : {"UI_Nothing", "../UI_OIRight", "", "UI OIRight"}) {
        // A new capture per name keeps an earlier name's trace line from satisfying this check.
        // For the empty name the line must hold a bare pair of quotes.
        TraceCapture trace;
        EXPECT_FALSE(registry().find(name)) << name;
        EXPECT_TRUE(trace.contains(std::string("\"") + name + "\"")) << name;
    }
}

TEST_F(ArtRegistryTest, UnreadablePictureGivesEmptyBitmaps) {
    TraceCapture trace;
    auto broken = registry().find("Broken");
    // The bad content does not make find() fail: the class exists, and its bitmaps simply have no
    // pixel data.
    ASSERT_TRUE(broken);
    auto bitmap = std::dynamic_pointer_cast<Bitmap>(broken->instantiate());
    ASSERT_TRUE(bitmap);
    EXPECT_FALSE(bitmap->bitmapData());
    EXPECT_TRUE(trace.contains("Broken.png"));
}

TEST_F(ArtRegistryTest, ClassesDefinedInCodeComeFirst) {
    registry().define("UI_OIRight", [] { return std::make_shared<Sprite>(); });
    auto made = registry().find("UI_OIRight")->instantiate();
    // The drawing in the folder would give a Sprite with an "arrow" child, so a count of 0 shows
    // that the function passed to define() made this one.
    EXPECT_EQ(std::static_pointer_cast<Sprite>(made)->numChildren(), 0);
}

}  // namespace
}  // namespace rt
