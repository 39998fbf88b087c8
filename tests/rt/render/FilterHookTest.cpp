#include "RenderFixture.h"

namespace rt::test {
namespace {

// The filters module is another component; a stand-in that paints everything within reach proves the
// hook: the object is drawn into pixels of its own, grown by the reach, and the result is shown.
struct FilterHookTest : RenderFixture {
    ~FilterHookTest() override { Renderer::installFilterSupport({}); }
};

TEST_F(FilterHookTest, FiltersRunOnTheObjectsPixelsGrownByTheirReach) {
    auto shape = filledRect(40, 40, 10, 10, 0x000000);
    shape->setFilters({nullptr});
    stage->addChild(shape);
    render();
    expectColor(37, 45, 0xFFFFFF, 0);  // without filter support, filters are not drawn

    Renderer::installFilterSupport({
        [](const DisplayObject::Filters&, const Matrix&) { return 4.0; },
        [](const DisplayObject::Filters& filters, PixelView pixels, const Matrix& toPixels) {
            EXPECT_EQ(filters.size(), 1u);
            Point corner = toPixels.transformPoint({40, 40});
            EXPECT_GE(corner.x, 4);  // the object lies at least the reach in from the edge
            for (int y = 0; y < pixels.height; ++y) {
                for (int x = 0; x < pixels.width; ++x) {
                    if (pixels.at(x, y) == 0) pixels.at(x, y) = 0xFF00FF00;
                }
            }
        },
    });
    render();
    expectColor(37, 45, 0x00FF00);
    expectColor(45, 45, 0x000000);
    expectColor(30, 45, 0xFFFFFF, 0);
}

}  // namespace
}  // namespace rt::test
