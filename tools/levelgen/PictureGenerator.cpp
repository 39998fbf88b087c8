#include "PictureGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "InkRecord.h"
#include "LevelArtFiles.h"
#include "MaskSvg.h"
#include "NumberLayout.h"
#include "NumberPainter.h"

namespace {

// A prop over the outer part of a number, towards one of its hull's corners, so that most of the
// number stays in sight.
struct Occluder {
    Point at;
    double radius;
    const PropPainter* paint;  // its region's
    Prng random;               // its own draws, so that it can be drawn twice alike
};

constexpr int placingRounds = 6;

bool inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Where a prop over the number goes; none where it would reach another number or where number and
// prop do not lie together in one of the scene's prop regions.
std::optional<Occluder> planOccluder(const PlacedNumber& number, const std::vector<PlacedNumber>& all,
                                     const std::vector<PropRegion>& regions, Prng& random) {
    const Point corner = number.inkHull[random.below(static_cast<int>(number.inkHull.size()))];
    const Point at = number.centre + (corner - number.centre) * random.uniform(0.85, 1.05);
    const double radius = 0.3 * bounds(number.inkHull).height() * random.uniform(0.8, 1.1);
    Polygon reach;
    for (int i = 0; i < 12; ++i) {
        const double angle = i * std::numbers::pi / 6;
        reach.push_back(at + Point{std::cos(angle), std::sin(angle)} * (radius * 1.3));
    }
    for (const PlacedNumber& other : all) {
        if (&other != &number && overlap(reach, other.shape)) return std::nullopt;
    }
    const Box taken = bounds(reach), shape = bounds(number.shape);
    const Box both{std::min(taken.left, shape.left), std::min(taken.top, shape.top), std::max(taken.right, shape.right),
                   std::max(taken.bottom, shape.bottom)};
    const auto region = std::find_if(regions.begin(), regions.end(), [&](const PropRegion& r) { return inside(shape, r.area); });
    if (region == regions.end() || !inside(both, region->area)) return std::nullopt;
    return Occluder{at, radius, &region->paint, random.fork(5)};
}

std::vector<MaskShape> maskShapes(const std::vector<PlacedNumber>& numbers) {
    std::vector<MaskShape> shapes;
    for (const PlacedNumber& number : numbers) shapes.push_back({number.row.instanceName, number.shape});
    return shapes;
}

std::vector<InkEntry> inkEntries(const std::vector<PlacedNumber>& numbers) {
    std::vector<InkEntry> entries;
    for (const PlacedNumber& number : numbers) entries.push_back({number.row.instanceName, number.text, number.inkHull});
    return entries;
}


// The numbers laid out over a copy of the bare picture, the props over them, and the numbers that
// no colouring keeps inside the band.
struct DrawnNumbers {
    std::unique_ptr<Canvas> canvas;
    InkCoverage coverage;
    std::vector<PlacedNumber> numbers;
    std::vector<std::size_t> misfits;
};

DrawnNumbers drawNumbers(const LevelItemList& list, const Scene& scene, const Canvas& bare, NumberFont& font,
                         const std::vector<Box>& barred) {
    DrawnNumbers drawn{Canvas::copyOf(bare), InkCoverage(scene.width(), scene.height()), {}, {}};
    Prng random(scene.seed());
    Prng layout = random.fork(2), colouring = random.fork(3), occluding = random.fork(4);
    drawn.numbers = layOutNumbers(list.rows(), scene, bare, font, layout, barred);
    // The occluders are marked first, so that the numbers are measured without what they hide.
    const std::vector<PropRegion> regions = scene.propRegions();
    std::vector<Occluder> occluders;
    for (const PlacedNumber& number : drawn.numbers) {
        if (!occluding.chance(scene.numberStyle().occludedShare)) continue;
        if (auto occluder = planOccluder(number, drawn.numbers, regions, occluding)) occluders.push_back(*occluder);
    }
    for (Occluder occluder : occluders) {
        (*occluder.paint)(drawn.coverage.foreground(), occluder.at, occluder.radius, occluder.random);
    }
    drawn.misfits = paintNumbers(*drawn.canvas, bare, drawn.coverage, drawn.numbers, scene.numberStyle(), bandOf(list),
                                 font, colouring);
    for (Occluder& occluder : occluders) (*occluder.paint)(drawn.canvas->cr(), occluder.at, occluder.radius, occluder.random);
    return drawn;
}

}  // namespace

void generatePicture(const LevelItemList& list, const Scene& scene, NumberFont& font,
                     const std::filesystem::path& artDir, const std::filesystem::path& inkDir) {
    Canvas bare(scene.width(), scene.height());
    Prng random(scene.seed());
    Prng painting = random.fork(1);
    scene.paint(bare, painting);
    // A number that no colouring keeps inside the band stands where texture cannot hide it: the
    // numbers are drawn again with its place barred.
    std::vector<Box> barred;
    DrawnNumbers drawn = drawNumbers(list, scene, bare, font, barred);
    for (int round = 1; round < placingRounds && !drawn.misfits.empty(); ++round) {
        for (std::size_t misfit : drawn.misfits) barred.push_back(bounds(drawn.numbers[misfit].shape));
        drawn = drawNumbers(list, scene, bare, font, barred);
    }
    // The same grain over both, so that they differ only where numbers were painted.
    for (Canvas* picture : {drawn.canvas.get(), &bare}) picture->addGrain(0.025, scene.seed() + 5);

    const LevelArtFiles files = levelArtFiles(list, artDir, inkDir);
    std::filesystem::create_directories(artDir);
    std::filesystem::create_directories(inkDir);
    drawn.canvas->writePng(files.picture);
    writeMaskSvg(files.masks, scene.width(), scene.height(), maskShapes(drawn.numbers));
    writeInkRecord(files.ink, inkEntries(drawn.numbers));
    drawn.coverage.write(files.coverage);
    bare.writePng(files.bare);
}
