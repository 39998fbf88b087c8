#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#include "levelgen/ArtSheets.h"
#include "levelgen/LevelArtLocation.h"
#include "levelgen/LevelArtValidator.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<const LevelItemList*> allItemLists() {
    std::vector<const LevelItemList*> lists;
    for (const LevelItemList& list : levelItemLists()) lists.push_back(&list);
    lists.push_back(&demoItemList());
    return lists;
}

const MaskShape* shapeNamed(const MaskFile& mask, const std::string& id) {
    const auto found = std::find_if(mask.shapes.begin(), mask.shapes.end(), [&](const MaskShape& s) { return s.id == id; });
    return found == mask.shapes.end() ? nullptr : &*found;
}

class GeneratedLevelArt : public testing::TestWithParam<const LevelItemList*> {};

}  // namespace

TEST_P(GeneratedLevelArt, ObeysEveryRuleOfItsItemList) {
    const LevelItemList& list = *GetParam();
    const LevelArtFiles files = generatedLevelArtFiles(list);
    VisibilityFigures figures;
    EXPECT_THAT(validateLevelArt(list, files, &figures), IsEmpty());
    std::cout << list.artName << ": " << describe(figures, bandOf(list)) << '\n';
    const PictureSize size = pngSize(files.picture);
    const bool demo = &list == &demoItemList();
    EXPECT_EQ(size.width, demo ? 1000 : 1520);
    EXPECT_EQ(size.height, demo ? 1000 : 1200);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, GeneratedLevelArt, testing::ValuesIn(allItemLists()),
                         [](const auto& info) { return std::string(info.param->artName); });

// The instructions' demo programs play on a 300 x 300 design-unit field that shows the whole
// 1000 x 1000 demo picture at its smallest zoom, 0.3 (picture point = field point / 0.3). The
// hand starts at (150, 150) and moves 5 units a frame until it is within 4 units of its target
// on both axes, without snapping to it.
// Program 1, at zoom 0.3 with the picture at the field's origin:
//   to (40, 150): 22 steps of (-5, 0), arriving exactly          -> n4 at (133.3, 500.0)
//   to (200, 30): 40 steps of (4, -3), arriving exactly          -> n3 at (666.7, 100.0)
//   to (170, 150): 24 steps of (-1.213, 4.851) end at (170.9, 146.4)  -> n1 at (569.7, 488.0)
// Program 2 starts a fresh field and moves the hand to (150, 100). Fifteen zoom steps of 0.01
// about the picture point (500, 300) take the zoom to 0.45 and the picture's offset to
// -(500, 300) x 0.15 = (-75, -45). The drag to (100, 100) moves the hand 5 units a frame; on
// each of the 9 frames before it arrives the picture moves by 0.3 x the hand's displacement so
// far (-5k for frame k), 1.5 x 45 = 67.5 in all, to (-142.5, -45), inside the 150-unit excess.
// A field point p then shows the picture point (p - offset) / 0.45:
//   to (25, 100): 15 steps of (-5, 0), arriving exactly          -> n5 at (372.2, 322.2)
//   to (130, 180): 26 steps of (3.977, 3.030) end at (128.4, 178.8)   -> n1 at (602.0, 497.3)
TEST(DemoLevelArt, EveryClickOfTheDemoProgramsLandsOnItsNumbersShape) {
    struct Click {
        const char* item;
        Point point;
    };
    const Click clicks[] = {
        {"n4", {133.3, 500.0}}, {"n3", {666.7, 100.0}}, {"n1", {569.7, 488.0}},
        {"n5", {372.2, 322.2}}, {"n1", {602.0, 497.3}},
    };
    const MaskFile mask = readMaskSvg(generatedLevelArtFiles(demoItemList()).masks);
    for (const Click& click : clicks) {
        const MaskShape* shape = shapeNamed(mask, click.item);
        ASSERT_NE(shape, nullptr) << click.item;
        // With a few pixels to spare, as the hand's point is where a finger would be.
        for (const Point offset : {Point{0, 0}, Point{-6, 0}, Point{6, 0}, Point{0, -6}, Point{0, 6}}) {
            EXPECT_TRUE(contains(shape->outline, click.point + offset)) << click.item << " at " << click.point.x << ", "
                                                                 << click.point.y;
        }
    }
}

TEST(LevelArtValidator, FindsEveryKindOfFault) {
    const LevelItemList& list = levelItemLists()[7];  // twins and numbers not hidden
    const LevelArtFiles files = generatedLevelArtFiles(list);
    const std::vector<LevelItemRow> rows = list.rows();
    const MaskFile goodMask = readMaskSvg(files.masks);
    const std::vector<InkEntry> goodInk = readInkRecord(files.ink);
    const PictureSize picture = pngSize(files.picture);
    ASSERT_THAT(checkMaskShapes(rows, goodMask, picture), IsEmpty());
    ASSERT_THAT(checkInk(rows, goodInk, goodMask), IsEmpty());

    struct Fault {
        const char* expected;
        std::function<void(std::vector<LevelItemRow>&, MaskFile&, std::vector<InkEntry>&)> make;
    };
    const auto shapeOf = [](MaskFile& mask, const std::string& id) -> Polygon& {
        return std::find_if(mask.shapes.begin(), mask.shapes.end(), [&](auto& s) { return s.id == id; })->outline;
    };
    const auto moveBy = [](Polygon& polygon, Point by) {
        for (Point& p : polygon) p = p + by;
    };
    const Fault faults[] = {
        {"n7: 0 shapes", [](auto&, auto& mask, auto&) { mask.shapes.erase(mask.shapes.begin() + 5); }},
        {"n7: 2 shapes", [](auto&, auto& mask, auto&) { mask.shapes.push_back(mask.shapes[5]); }},
        {"n6: shape for no item",
         [](auto&, auto& mask, auto&) { mask.shapes.push_back({"n6", {{1, 1}, {40, 1}, {40, 40}}}); }},
        {"overlaps",
         [&](auto&, auto& mask, auto&) {
             const Box target = bounds(mask.shapes[1].outline), moved = bounds(mask.shapes[0].outline);
             moveBy(mask.shapes[0].outline, target.centre() - moved.centre());
         }},
        {"n1: reaches outside", [&](auto&, auto& mask, auto&) { moveBy(shapeOf(mask, "n1"), {-3000, 0}); }},
        {"n2: smaller than",
         [&](auto&, auto& mask, auto&) { shapeOf(mask, "n2") = {{100, 100}, {110, 100}, {110, 140}}; }},
        {"mask size differs", [](auto&, auto& mask, auto&) { mask.width = 1000; }},
        {"6 drawn 1 times for 0 rows",
         [](auto&, auto&, auto& ink) { ink.push_back({"n6", "6", {{1, 1}, {5, 1}, {5, 5}}}); }},
        {"n11a: its number 11 is not drawn", [](auto&, auto&, auto& ink) { ink.erase(ink.begin() + 10); }},
        {"11 drawn 1 times for 2 rows", [](auto&, auto&, auto& ink) { ink.erase(ink.begin() + 10); }},
        {"n9: its number 9 is not drawn", [](auto&, auto&, auto& ink) { ink[7].text = "8"; }},
        {"n3: shape does not cover",
         [&](auto&, auto&, auto& ink) { moveBy(ink[2].inkHull, {12, 0}); }},
        {"numbers not ascending", [](auto& rows, auto&, auto&) { std::swap(rows[3], rows[4]); }},
        {"twin not directly after", [](auto& rows, auto&, auto&) { std::swap(rows[10], rows[11]); }},
        {"name does not match", [](auto& rows, auto&, auto&) { rows[0].instanceName = "n2"; }},
        {"repeated without a twin name", [](auto& rows, auto&, auto&) { rows[10].instanceName = "n11"; }},
        {"more than 62", [](auto& rows, auto&, auto&) { rows.resize(63, rows.back()); }},
    };
    for (const Fault& fault : faults) {
        std::vector<LevelItemRow> badRows = rows;
        MaskFile mask = goodMask;
        std::vector<InkEntry> ink = goodInk;
        fault.make(badRows, mask, ink);
        Problems problems = checkItemRows(badRows);
        for (const Problems& more : {checkMaskShapes(rows, mask, picture), checkInk(rows, ink, mask)}) {
            problems.insert(problems.end(), more.begin(), more.end());
        }
        EXPECT_THAT(testing::PrintToString(problems), HasSubstr(fault.expected)) << fault.expected;
    }
}

TEST(LevelArtValidator, FindsNumbersTooFaintToFindOrSeenAtAGlance) {
    const LevelItemList& list = levelItemLists()[0];
    const LevelArtFiles files = generatedLevelArtFiles(list);
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    const Surface picture(cairo_image_surface_create_from_png(files.picture.c_str()), cairo_surface_destroy);
    const Surface bare(cairo_image_surface_create_from_png(files.bare.c_str()), cairo_surface_destroy);
    const MaskFile mask = readMaskSvg(files.masks);
    const std::vector<InkEntry> ink = readInkRecord(files.ink);
    const InkCoverage coverage = InkCoverage::read(files.coverage);
    ASSERT_THAT(checkContrast({ink, mask, picture.get(), bare.get(), coverage}, hiddenNumberBand), IsEmpty());

    // The bare picture has no number in it.
    const Problems unpainted = checkContrast({ink, mask, bare.get(), bare.get(), coverage}, hiddenNumberBand);
    EXPECT_EQ(unpainted.size(), ink.size());
    EXPECT_THAT(unpainted.front(), HasSubstr("n1: its number 1 is too faint to find"));

    // Every number in solid black.
    cairo_t* cr = cairo_create(picture.get());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_mask_surface(cr, cairo_get_target(coverage.ink()), 0, 0);
    cairo_destroy(cr);
    const Problems black = checkContrast({ink, mask, picture.get(), bare.get(), coverage}, hiddenNumberBand);
    EXPECT_EQ(black.size(), ink.size());
    EXPECT_THAT(testing::PrintToString(black), HasSubstr("n7: its number 7 shows at a glance"));
    EXPECT_THAT(checkContrast({ink, mask, picture.get(), bare.get(), coverage}, demoNumberBand), IsEmpty())
        << "the demo's numbers may show at once";
}

TEST(LevelArtValidator, ReadsOnlyClosedPolygonPaths) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "levelgen-bad-mask.svg";
    std::ofstream(file) << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <path id="n1" d="M 1 1 L 50 1 L 50 50 Z"/>
  <path id="n2" d="M 1 1 C 5 5 10 10 20 20 Z"/>
  <path id="n3" d="M 1 1 L 50 1 L 50 50"/>
  <path id="n4" transform="scale(2)" d="M 1 1 L 50 1 L 50 50 Z"/>
  <rect id="n5" width="10" height="10"/>
</svg>)svg";
    const MaskFile mask = readMaskSvg(file);
    std::filesystem::remove(file);
    ASSERT_EQ(mask.shapes.size(), 1u);
    EXPECT_EQ(mask.shapes[0].id, "n1");
    EXPECT_EQ(mask.shapes[0].outline.size(), 3u);
    EXPECT_THAT(mask.problems, testing::ElementsAre(HasSubstr("n2"), HasSubstr("n3"), HasSubstr("n4 has a transform"),
                                                    HasSubstr("<rect>")));
}

TEST(LevelArtSheets, WritesTheContactSheetAndEveryPictureWithItsShapesAndItsCrops) {
    const std::filesystem::path artefacts = ZORBINTH_ARTEFACTS_DIR;
    std::vector<SheetPicture> pictures;
    for (const LevelItemList* list : allItemLists()) {
        const LevelArtFiles files = generatedLevelArtFiles(*list);
        const std::string name = list == &demoItemList() ? "demo" : std::string(list->artName).substr(5);
        pictures.push_back({files.picture, readMaskSvg(files.masks), artefacts / ("level-" + name + "-mask.png"),
                            artefacts / ("level-" + name + "-crops.png")});
    }
    writeArtSheets(pictures, artefacts / "levels-contact-sheet.png");
    for (const SheetPicture& entry : pictures) {
        EXPECT_EQ(pngSize(entry.overlay).width, pngSize(entry.picture).width) << entry.overlay;
        EXPECT_GT(pngSize(entry.crops).width, 0) << entry.crops;
    }
    EXPECT_GT(pngSize(artefacts / "levels-contact-sheet.png").width, 0);
}
