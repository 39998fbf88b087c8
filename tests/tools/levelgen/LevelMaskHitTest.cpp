// The level masks as the play field sees them: made by the runtime from the catalogue's art classes
// and hit-tested on their exact outlines at the places where the generator drew the numbers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "levelgen/LevelArtLocation.h"
#include "levelgen/LevelArtValidator.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "rt/ArtRegistry.h"
#include "rt/DisplayObjectContainer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Catalogued {
    const LevelItemList& list;
    const rt::Value& record;
};

std::vector<Catalogued> everyRecord() {
    std::vector<Catalogued> records;
    for (std::size_t r = 0; r < levelPictureCount; ++r) records.push_back({levelItemLists()[r], OEmbedsLevels::LEVELS()[r]});
    records.push_back({demoItemList(), OEmbedsLevels::iDataDemo()});
    return records;
}

// The mean of a convex outline's corners lies inside it.
Point centreOf(const Polygon& hull) {
    Point sum;
    for (const Point& p : hull) sum = sum + p;
    return sum * (1.0 / static_cast<double>(hull.size()));
}

std::vector<Box> inkBoxes(const std::vector<InkEntry>& ink) {
    std::vector<Box> boxes;
    for (const InkEntry& entry : ink) boxes.push_back(bounds(entry.inkHull));
    return boxes;
}

// Distance to the nearest box around a drawn number (0 inside one); never more than to the ink.
double distanceToInk(Point p, const std::vector<Box>& ink) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const Box& box : ink) {
        const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
        const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return nearest;
}

// The point of a coarse grid over the picture that lies farthest from every number drawn.
Point farthestFromInk(const std::vector<Box>& ink, PictureSize picture) {
    constexpr double step = 20;
    Point best;
    double bestDistance = -1;
    for (double y = step / 2; y < picture.height; y += step) {
        for (double x = step / 2; x < picture.width; x += step) {
            const double d = distanceToInk({x, y}, ink);
            if (d > bestDistance) best = {x, y}, bestDistance = d;
        }
    }
    return best;
}

std::vector<std::string> shapesHitAt(const rt::DisplayObjectContainer& mask, Point p) {
    std::vector<std::string> names;
    for (const auto& shape : mask.children()) {
        if (shape->hitTestPoint(p.x, p.y, true)) names.push_back(shape->name());
    }
    return names;
}

class LevelMaskHitTest : public testing::Test {
protected:
    // The catalogue is built on first use, after the art folder is known.
    LevelMaskHitTest() { rt::ArtRegistry::instance().setArtDirectory(ZORBINTH_DATA_DIR "/art"); }
};

}  // namespace

TEST_F(LevelMaskHitTest, EachDrawnNumberHitsItsOwnShapeOnlyAndBarePictureHitsNone) {
    constexpr double wellAway = 40;  // px from the nearest ink, many times a shape's margin
    for (const Catalogued& entry : everyRecord()) {
        SCOPED_TRACE(entry.list.artName);
        const LevelArtFiles files = generatedLevelArtFiles(entry.list);
        const std::vector<InkEntry> ink = readInkRecord(files.ink);
        ASSERT_EQ(ink.size(), entry.record[2].asArray().size());
        const auto mask = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(entry.record[0].asArt()->instantiate());
        ASSERT_NE(mask, nullptr);

        for (const InkEntry& drawn : ink) {
            const Point centre = centreOf(drawn.inkHull);
            EXPECT_THAT(shapesHitAt(*mask, centre), ElementsAre(drawn.instanceName))
                << "number " << drawn.text << " at " << centre.x << ", " << centre.y;
        }

        const std::vector<Box> boxes = inkBoxes(ink);
        const Point bare = farthestFromInk(boxes, pngSize(files.picture));
        ASSERT_GE(distanceToInk(bare, boxes), wellAway) << "no bare spot found";
        EXPECT_THAT(shapesHitAt(*mask, bare), IsEmpty()) << "at " << bare.x << ", " << bare.y;
        EXPECT_FALSE(mask->hitTestPoint(bare.x, bare.y, true));
    }
}
