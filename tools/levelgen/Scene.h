#pragma once
// One illustrated picture: how it is painted, the small foreground things (props) that may lie over
// part of a number and where each kind belongs, and how its numbers are sized and placed.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "Geometry.h"
#include "Prng.h"

// How the numbers of a picture are drawn.
struct NumberStyle {
    double minHeight = 24, maxHeight = 64;  // ink height, px
    double maxAngle = 38;                   // degrees either way
    // How much a number stands out (InkContrast) at the field's default zoom: its salience is
    // aimed between these over detail, and over quiet parts towards the lower end by this share,
    // where it is found more easily. At the largest zoom its excess is at least leastExcess, so
    // that a large number still stands out of a busy texture.
    double minSalience = 4.5, maxSalience = 7.5;
    double quietShare = 0.4;
    double leastExcess = 2.5;
    double occludedShare = 0.12;  // share of numbers partly behind a foreground thing
    double leastDetail = 0.35;    // Canvas::detail under every ninth of a number's box
};

// The size of a level picture, px.
inline constexpr int levelPictureWidth = 1520, levelPictureHeight = 1200;

// Draws a prop of about the given radius.
using PropPainter = std::function<void(cairo_t* cr, Point at, double radius, Prng& random)>;

// Where one kind of prop belongs in its scene (birds in the sky, buoys on open water, plants on the
// ground): a number whose shape lies inside the area may be partly covered by this region's prop and
// no other. A number outside every region is hidden by the scene's own texture alone.
struct PropRegion {
    Box area;
    PropPainter paint;
};

// A number placed by hand rather than by the generator.
struct NumberSpot {
    Point centre;
    double height;
    double angle;  // degrees
    bool bold;
};

class Scene {
public:
    virtual ~Scene() = default;

    virtual std::uint64_t seed() const = 0;
    virtual int width() const { return levelPictureWidth; }
    virtual int height() const { return levelPictureHeight; }
    virtual NumberStyle numberStyle() const { return {}; }
    // Spots for the items in list order; empty to spread the numbers over the picture.
    virtual std::vector<NumberSpot> fixedSpots() const { return {}; }

    // The whole picture, without its numbers.
    virtual void paint(Canvas& canvas, Prng& random) const = 0;
    // The regions of the props, the first that holds a number serving it.
    virtual std::vector<PropRegion> propRegions() const = 0;
};

// The scene of a picture by its art name ("Level1" .. "Level10", "Demo"); null when unknown.
std::unique_ptr<Scene> sceneFor(std::string_view artName);
