#pragma once
// Illustrated things that several scenes share: skies, clouds, hills, trees, plants, houses,
// lights and textures. Every function draws straight onto the context and leaves no path behind.
#include <cairo.h>

#include <vector>

#include "Colour.h"
#include "Geometry.h"
#include "Noise.h"
#include "Prng.h"

namespace art {

// A vertical gradient over a band of the picture.
void verticalBand(cairo_t* cr, double top, double bottom, double width, Rgb upper, Rgb lower);
// A soft round glow of light.
void glow(cairo_t* cr, Point centre, double radius, Rgb colour, double alpha);
void sun(cairo_t* cr, Point centre, double radius, Rgb core, Rgb halo);
void cloud(cairo_t* cr, Point centre, double width, Rgb light, Rgb shade, Prng& random);
// A rolling silhouette across the picture from baseY, filled down to bottom with a gradient.
void hills(cairo_t* cr, double width, double baseY, double bottom, double amplitude, double wavelength,
           Rgb top, Rgb low, const Noise& noise, double outline = 0);

void roundTree(cairo_t* cr, Point base, double height, Rgb foliage, Rgb trunk, Prng& random);
void pineTree(cairo_t* cr, Point base, double height, Rgb needles, bool snow, Prng& random);
void palm(cairo_t* cr, Point base, double height, double lean, Rgb fronds, Rgb trunk, Prng& random);
void bush(cairo_t* cr, Point base, double width, double height, Rgb foliage, Prng& random);
void flower(cairo_t* cr, Point centre, double radius, int petals, Rgb petal, Rgb core, double angle);
void tulip(cairo_t* cr, Point base, double height, Rgb bloom, Rgb stem, double lean);
// Blades of grass standing on the line from left to right at baseY.
void grassTuft(cairo_t* cr, Point base, double height, double width, Rgb dark, Rgb light, Prng& random);
void grassField(cairo_t* cr, const Box& area, int blades, double height, Rgb dark, Rgb light, Prng& random);
void rock(cairo_t* cr, Point base, double width, double height, Rgb colour, Prng& random);

// Four-pointed twinkle.
void sparkle(cairo_t* cr, Point centre, double radius, Rgb colour, double alpha = 1);
void bird(cairo_t* cr, Point centre, double span, Rgb colour);
void butterfly(cairo_t* cr, Point centre, double span, double angle, Rgb wings, Rgb spots);
void bubble(cairo_t* cr, Point centre, double radius, double alpha = 0.6);
void fish(cairo_t* cr, Point centre, double length, bool facingRight, Rgb body, Rgb fins, Rgb stripes,
          double angle = 0);

// A string of triangular flags hanging between two points.
void bunting(cairo_t* cr, Point from, Point to, double sag, double flagSize, const std::vector<Rgb>& colours);
// A string of glowing bulbs hanging between two points.
void lightString(cairo_t* cr, Point from, Point to, double sag, double spacing, const std::vector<Rgb>& colours);

// Textures filling a box (clip the context first to confine them to a shape).
void stripes(cairo_t* cr, const Box& box, double width, double angle, Rgb colour, double alpha);
void dots(cairo_t* cr, const Box& box, double spacing, double radius, Rgb colour, double alpha);
void speckles(cairo_t* cr, const Box& box, int count, double maxRadius, Rgb colour, double alpha, Prng& random);
void planks(cairo_t* cr, const Box& box, double plankWidth, bool vertical, Rgb wood, Prng& random);
void cobbles(cairo_t* cr, const Box& box, double size, Rgb stone, Rgb mortar, Prng& random);

// A gabled house with windows and a door; lit windows glow warm.
struct HouseLook {
    Rgb wall, roof, trim, window;
    bool lit = false;
    bool snowOnRoof = false;
};
void house(cairo_t* cr, Point baseLeft, double width, double height, const HouseLook& look, Prng& random);

}  // namespace art
