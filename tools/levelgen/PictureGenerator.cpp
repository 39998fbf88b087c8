#include "PictureGenerator.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "InkRecord.h"
#include "LevelArtFiles.h"
#include "MaskSvg.h"
#include "NumberLayout.h"
#include "NumberPainter.h"

namespace {

// A foreground thing over the outer part of a number, towards one of its hull's corners, so
// that most of the number stays in sight.
struct Occluder {
    Point at;
    double radius;
    Prng random;  // its own draws, so that it can be drawn twice alike
};

// Where an occluder of the number goes; none where it would reach another number.
std::optional<Occluder> planOccluder(const PlacedNumber& number, const std::vector<PlacedNumber>& all, Prng& random) {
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
    return Occluder{at, radius, random.fork(5)};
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

}  // namespace

void generatePicture(const LevelItemList& list, const Scene& scene, NumberFont& font,
                     const std::filesystem::path& artDir, const std::filesystem::path& inkDir) {
    Canvas canvas(scene.width(), scene.height());
    InkCoverage coverage(scene.width(), scene.height());
    Prng random(scene.seed());
    Prng painting = random.fork(1), layout = random.fork(2), colouring = random.fork(3), occluding = random.fork(4);

    scene.paint(canvas, painting);
    const std::unique_ptr<Canvas> bare = Canvas::copyOf(canvas);
    const std::vector<PlacedNumber> numbers = layOutNumbers(list.rows(), scene, canvas, font, layout);
    // The occluders are marked first, so that the numbers are measured without what they hide.
    std::vector<Occluder> occluders;
    for (const PlacedNumber& number : numbers) {
        if (!occluding.chance(scene.numberStyle().occludedShare)) continue;
        if (auto occluder = planOccluder(number, numbers, occluding)) occluders.push_back(*occluder);
    }
    for (Occluder occluder : occluders) {
        scene.paintOccluder(coverage.foreground(), occluder.at, occluder.radius, occluder.random);
    }
    paintNumbers(canvas, *bare, coverage, numbers, scene.numberStyle(), font, colouring);
    for (Occluder& occluder : occluders) scene.paintOccluder(canvas.cr(), occluder.at, occluder.radius, occluder.random);
    // The same grain over both, so that they differ only where numbers were painted.
    for (Canvas* picture : {&canvas, bare.get()}) picture->addGrain(0.025, scene.seed() + 5);

    const LevelArtFiles files = levelArtFiles(list, artDir, inkDir);
    std::filesystem::create_directories(artDir);
    std::filesystem::create_directories(inkDir);
    canvas.writePng(files.picture);
    writeMaskSvg(files.masks, scene.width(), scene.height(), maskShapes(numbers));
    writeInkRecord(files.ink, inkEntries(numbers));
    coverage.write(files.coverage);
    bare->writePng(files.bare);
}
