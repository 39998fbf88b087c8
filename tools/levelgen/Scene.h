#pragma once
// One illustrated picture: how it is painted, the small foreground things that may lie over part of
// a number, and how its numbers are sized and placed.
#include <cairo.h>

#include <cstdint>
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
    // How much a number stands out (InkContrast): its salience is aimed between these over
    // detail, and over quiet parts towards the lower end by this share, where it is found more
    // easily; and its excess is never aimed below leastExcess, so that a large number still
    // stands out of a busy texture.
    double minSalience = 5.5, maxSalience = 8.5;
    double quietShare = 0.4;
    double leastExcess = 4.5;
    double occludedShare = 0.12;  // share of numbers partly behind a foreground thing
};

// The size of a level picture, px.
inline constexpr int levelPictureWidth = 1520, levelPictureHeight = 1200;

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
    // A small foreground thing of about the given radius, drawn over part of a number.
    virtual void paintOccluder(cairo_t* cr, Point at, double radius, Prng& random) const = 0;
};

// The scene of a picture by its art name ("Level1" .. "Level10", "Demo"); null when unknown.
std::unique_ptr<Scene> sceneFor(std::string_view artName);
