/*
 * Paints the scenery pieces of the level art, such as sky bands, trees, flowers, animals, patterns
 * and houses, straight onto a Cairo context. Each piece works from back to front: it builds a
 * path, paints it, and lets later shapes cover the joins of earlier ones. Sizes are mostly
 * fractions of one given height, width or radius, so a piece scales as a whole, and y grows
 * downwards, so heights are subtracted from the base. Pieces that vary take their numbers from the
 * caller's Prng and advance it, so adding, removing or reordering a draw changes everything
 * painted later from that generator.
 */
#include "Elements.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Paint.h"

namespace art {

namespace {

constexpr double pi = std::numbers::pi;

// The factor 4 makes sag the exact drop at the middle: t = 0.5 gives 4 * sag * 0.25 = sag, and
// both ends give 0. A positive sag hangs down.
Point onCurve(Point from, Point to, double sag, double t) {
    // A hanging string: straight between the ends plus a parabolic sag.
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + 4 * sag * t * (1 - t)};
}

}  // namespace

void verticalBand(cairo_t* cr, double top, double bottom, double width, Rgb upper, Rgb lower) {
    draw::linear(cr, {0, top}, {0, bottom}, {{0, upper}, {1, lower}});
    cairo_rectangle(cr, 0, top, width, bottom - top);
    cairo_fill(cr);
}

// Opacity falls to 45% at 0.4 of the radius and to nothing at the rim, so the circle that is
// filled shows no edge.
void glow(cairo_t* cr, Point centre, double radius, Rgb colour, double alpha) {
    draw::radial(cr, centre, radius, {{0, colour, alpha}, {0.4, colour, alpha * 0.45}, {1, colour, 0}});
    draw::circle(cr, centre, radius);
    cairo_fill(cr);
}

// The halo goes down first, four radii wide, and the disc covers its bright middle. The disc's rim
// is half halo colour, which softens the step between the two.
void sun(cairo_t* cr, Point centre, double radius, Rgb core, Rgb halo) {
    glow(cr, centre, radius * 4, halo, 0.55);
    draw::radial(cr, centre, radius, {{0, lighter(core, 0.6)}, {0.7, core}, {1, mix(core, halo, 0.5)}});
    draw::circle(cr, centre, radius);
    cairo_fill(cr);
}

// All the puffs and the flat base form one path with a single fill, so the gradient runs through
// the whole cloud and no puff shows its own edge.
void cloud(cairo_t* cr, Point centre, double width, Rgb light, Rgb shade, Prng& random) {
    const int puffs = 4 + random.below(3);
    const double baseY = centre.y + width * 0.12;
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        // The sine makes the middle puffs the largest: at width 100 a puff at t = 0.5 has a radius
        // of 26 before the random factor, while one near an end comes closer to 14.
        const double r = width * (0.14 + 0.12 * std::sin(t * pi)) * random.uniform(0.8, 1.2);
        draw::circle(cr, {centre.x - width / 2 + width * t, baseY - r * 0.6 - width * 0.05 * std::sin(t * pi)}, r);
    }
    // A rounded slab closes the gaps between the puffs and gives the cloud a level underside.
    draw::roundedRect(cr, centre.x - width / 2, baseY - width * 0.1, width, width * 0.14, width * 0.07);
    // Overlapping puffs need the winding rule, as even-odd filling would cut holes where two of
    // them cross. The rule stays set on the context afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    draw::linear(cr, {0, centre.y - width * 0.3}, {0, baseY + width * 0.05}, {{0, light}, {0.55, light}, {1, shade}});
    cairo_fill(cr);
}

// The ridge is noise sampled every 8 units, with wavelength stretching it sideways and amplitude
// upwards. Neither the noise nor the shape depends on a Prng, so the same noise and sizes give the
// same hills.
void hills(cairo_t* cr, double width, double baseY, double bottom, double amplitude, double wavelength,
           Rgb top, Rgb low, const Noise& noise, double outline) {
    // Starting and ending 20 units outside the picture keeps the upright sides of the closed
    // shape, and their outline, out of view.
    cairo_move_to(cr, -20, bottom);
    for (double x = -20; x <= width + 20; x += 8) {
        cairo_line_to(cr, x, baseY + amplitude * noise.fractal(x / wavelength, 4));
    }
    cairo_line_to(cr, width + 20, bottom);
    cairo_close_path(cr);
    draw::linear(cr, {0, baseY - amplitude}, {0, bottom}, {{0, top}, {1, low}});
    if (outline > 0) {
        // The path has to survive the fill because the outline strokes the same shape.
        cairo_fill_preserve(cr);
        draw::stroke(cr, darker(top, 0.25), outline, 0.6);
    } else {
        cairo_fill(cr);
    }
}

// Draws the trunk, then a dark crown, a lit crown over it and last a few pale leaf clumps. The
// crown's centre sits at 0.62 of the height, above the trunk's end at 0.55, so the foliage hides
// the cut top.
void roundTree(cairo_t* cr, Point base, double height, Rgb foliage, Rgb trunk, Prng& random) {
    const double tw = height * 0.07;
    draw::polygon(cr, {{base.x - tw, base.y}, {base.x - tw * 0.55, base.y - height * 0.55},
                       {base.x + tw * 0.55, base.y - height * 0.55}, {base.x + tw, base.y}});
    draw::shaded(cr, trunk, 1.5);
    const Point crown{base.x, base.y - height * 0.62};
    const double r = height * 0.3;
    struct Puff {
        Point at;
        double radius;
    };
    // The puffs are stored because the crown is painted twice from the same circles; drawing fresh
    // random ones would not line the two layers up.
    std::vector<Puff> puffs;
    for (int i = 0; i < 9; ++i) {
        const double a = random.uniform(0, 2 * pi);
        // Bounds the crown: a centre lies at most 0.55 * 1.2 = 0.66 r to the side and a puff is at
        // most 0.7 r wide from its centre, so at height 100, with r = 30, foliage stays within
        // about 41 of the trunk's middle.
        const double d = random.uniform(0.1, 0.55) * r;
        puffs.push_back({crown + Point{std::cos(a) * d * 1.2, std::sin(a) * d * 0.9}, r * random.uniform(0.45, 0.7)});
    }
    // The dark copy is shifted down and the lit one below is 5% smaller, which leaves a shaded rim
    // showing, thickest along the underside.
    for (const Puff& p : puffs) draw::circle(cr, p.at + Point{0, r * 0.08}, p.radius);
    draw::flat(cr, darker(foliage, 0.35));
    for (const Puff& p : puffs) draw::circle(cr, p.at, p.radius * 0.95);
    draw::linear(cr, {0, crown.y - r}, {0, crown.y + r}, {{0, lighter(foliage, 0.15)}, {1, darker(foliage, 0.2)}});
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // The offsets shift the clumps up and to the left, as if the light came from there.
        const Point at = crown + Point{random.spread(r * 0.6) - r * 0.15, random.spread(r * 0.5) - r * 0.3};
        draw::blob(cr, at, r * 0.2, r * 0.14, 0.25, random, 7);
        draw::flat(cr, lighter(foliage, 0.22), 0.45);
    }
}

// Four tiers are stacked from the ground up, each painted over the tip of the one below.
void pineTree(cairo_t* cr, Point base, double height, Rgb needles, bool snow, Prng& random) {
    const double tw = height * 0.05;
    draw::rect(cr, base.x - tw / 2, base.y - height * 0.15, tw, height * 0.15);
    draw::shaded(cr, hex(0x6b4a2f), 1);
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        const double t = static_cast<double>(i) / tiers;
        // Tiers overlap so that no gap opens between them: at height 100 the first spans 10 to 42
        // above the base, the second 30 to 61, and the last ends at 99.
        const double bottom = base.y - height * (0.1 + 0.2 * i);
        const double top = base.y - height * (0.42 + 0.19 * i);
        // Each tier is narrower than the one below, from 0.32 of the height on either side down to
        // about 0.15.
        const double half = height * 0.32 * (1 - t * 0.7);
        std::vector<Point> points{{base.x, top}};
        const int teeth = 5;
        for (int k = 0; k <= teeth; ++k) {
            const double u = static_cast<double>(k) / teeth;
            // Runs along the lower edge from right to left. Odd points are lifted by 3% of the
            // height, which makes the zigzag of branch tips, and a small random shift roughens it.
            points.push_back({base.x + half * (1 - 2 * u), bottom + (k % 2 ? -height * 0.03 : 0) + random.spread(2)});
        }
        std::reverse(points.begin() + 1, points.end());
        draw::polygon(cr, points);
        draw::shaded(cr, i % 2 ? needles : darker(needles, 0.08), 1.2, 0.22);
        // Snow is added inside the loop, so the next tier covers part of it as it covers the
        // branches. The cap is a ragged patch below the tip and the curve lays a white line along
        // the lower edge.
        if (snow) {
            draw::polygon(cr, {{base.x, top}, {base.x + half * 0.45, top + (bottom - top) * 0.45},
                               {base.x + half * 0.15, top + (bottom - top) * 0.38},
                               {base.x - half * 0.1, top + (bottom - top) * 0.5},
                               {base.x - half * 0.45, top + (bottom - top) * 0.42}});
            draw::flat(cr, hex(0xf4f8ff), 0.95);
            cairo_move_to(cr, base.x - half, bottom);
            cairo_curve_to(cr, base.x - half * 0.4, bottom - height * 0.04, base.x + half * 0.4,
                           bottom - height * 0.04, base.x + half, bottom);
            draw::stroke(cr, hex(0xf4f8ff), height * 0.025, 0.9);
        }
    }
}

// The trunk is a quadratic curve from base through the control point bend to top, and the fronds
// spread from top. lean is a fraction of the height: 0.2 at height 100 moves the top 20 to the
// right, and a negative value leans left.
void palm(cairo_t* cr, Point base, double height, double lean, Rgb fronds, Rgb trunk, Prng& random) {
    const Point top{base.x + lean * height, base.y - height};
    // With only a fifth of the lean at half height, the trunk leaves the ground nearly upright and
    // tilts four times as much at the top.
    const Point bend{base.x + lean * height * 0.2, base.y - height * 0.5};
    const auto along = [&](double t) {
        return Point{(1 - t) * (1 - t) * base.x + 2 * t * (1 - t) * bend.x + t * t * top.x,
                     (1 - t) * (1 - t) * base.y + 2 * t * (1 - t) * bend.y + t * t * top.y};
    };
    // The trunk tapers from 5% of the height on either side at the foot to 2.8% at the top.
    const auto halfWidth = [&](double t) { return height * (0.05 - 0.022 * t); };
    std::vector<Point> outline;
    // Goes up the left side and back down the right, so the points form one outline that does not
    // cross itself.
    for (int i = 0; i <= 16; ++i) outline.push_back(along(i / 16.0) - Point{halfWidth(i / 16.0), 0});
    for (int i = 16; i >= 0; --i) outline.push_back(along(i / 16.0) + Point{halfWidth(i / 16.0), 0});
    draw::polygon(cr, outline);
    draw::linear(cr, {base.x - height * 0.05, 0}, {base.x + height * 0.05, 0},
                 {{0, darker(trunk, 0.2)}, {0.4, lighter(trunk, 0.15)}, {1, darker(trunk, 0.35)}});
    cairo_fill_preserve(cr);
    draw::stroke(cr, darker(trunk, 0.5), 1.5);
    for (int i = 1; i < 18; ++i) {  // the scars of old fronds
        const double t = i / 18.0;
        const Point c = along(t);
        const double w = halfWidth(t);
        cairo_move_to(cr, c.x - w, c.y + w * 0.2);
        cairo_line_to(cr, c.x, c.y - w * 0.3);
        cairo_line_to(cr, c.x + w, c.y + w * 0.2);
        draw::stroke(cr, darker(trunk, 0.45), 1.5, 0.8);
    }
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // Angles from -pi to 0 cover the upper half circle, since y points down. The seven fronds
        // sit at the middles of equal slices, so the first and last start about 13 degrees above
        // the horizontal before the random shift.
        const double a = -pi + pi * (i + 0.5) / count + random.spread(0.15);
        const double length = height * random.uniform(0.45, 0.6);
        // The added 0.45 makes the fronds droop: one pointing straight up ends only 0.05 of its
        // length above the trunk top, while the outermost end about a third of their length below
        // it.
        const Point tip = top + Point{std::cos(a) * length, std::sin(a) * length * 0.5 + length * 0.45};
        const Point control = top + Point{std::cos(a) * length * 0.6, -length * 0.25};
        std::vector<Point> rib;
        for (int k = 0; k <= 12; ++k) {
            const double s = k / 12.0;
            rib.push_back({(1 - s) * (1 - s) * top.x + 2 * s * (1 - s) * control.x + s * s * tip.x,
                           (1 - s) * (1 - s) * top.y + 2 * s * (1 - s) * control.y + s * s * tip.y});
        }
        // Starts at 1 because each leaflet takes its direction from the previous rib point.
        // Leaflets shrink towards the tip, from about 0.27 of the frond's length to 0.12.
        for (std::size_t k = 1; k < rib.size(); ++k) {
            const Point d = rib[k] - rib[k - 1];
            const double dir = std::atan2(d.y, d.x);
            const double size = length * 0.28 * (1 - static_cast<double>(k) / rib.size() * 0.6);
            for (double side : {-1.0, 1.0}) {
                // The leaflets stand 1.1 radians, about 63 degrees, off the rib on both sides.
                draw::leaf(cr, rib[k], dir + side * 1.1, size, size * 0.16);
                draw::flat(cr, k % 2 ? fronds : darker(fronds, 0.15), 1, 0.8, darker(fronds, 0.4));
            }
        }
        // The rib is stroked after the leaflets so that it covers their inner ends.
        draw::smoothOpen(cr, rib);
        draw::stroke(cr, darker(fronds, 0.4), 2.2);
    }
}

// Three layers go from dark and low to light and high, with 6, 5 and 4 puffs of shrinking size, so
// the darker foliage stays visible round the edge as shade. Only the dark layer gets an outline.
void bush(cairo_t* cr, Point base, double width, double height, Rgb foliage, Prng& random) {
    for (int layer = 0; layer < 3; ++layer) {
        const Rgb c = layer == 0 ? darker(foliage, 0.3) : layer == 1 ? foliage : lighter(foliage, 0.2);
        const int puffs = 6 - layer;
        for (int i = 0; i < puffs; ++i) {
            const double t = (i + 0.5) / puffs;
            const double r = height * (0.35 - 0.08 * layer) * random.uniform(0.8, 1.15);
            // The puffs' middles keep to the inner 80% of the width, give or take the random
            // shift, and the sine lifts those in the centre to round off the top.
            const Point at{base.x - width / 2 + width * (0.1 + 0.8 * t) + random.spread(width * 0.04),
                           base.y - r * 0.9 - height * 0.25 * std::sin(t * pi) - layer * height * 0.08};
            draw::blob(cr, at, r, r * 0.9, 0.15, random, 8);
        }
        draw::flat(cr, c, 1, layer == 0 ? 1.5 : 0, darker(foliage, 0.5));
    }
}

// The petals are ellipses pointing outwards, centred at 0.55 of the radius and reaching 1.05 of
// it. Their inner ends lie under the core, which is why that is drawn last. Tints alternate, so
// with an odd number of petals the first and last, which are neighbours, share the lighter one.
void flower(cairo_t* cr, Point centre, double radius, int petals, Rgb petal, Rgb core, double angle) {
    for (int i = 0; i < petals; ++i) {
        const double a = angle + 2 * pi * i / petals;
        cairo_save(cr);
        cairo_translate(cr, centre.x + std::cos(a) * radius * 0.55, centre.y + std::sin(a) * radius * 0.55);
        cairo_rotate(cr, a);
        draw::ellipse(cr, {0, 0}, radius * 0.5, radius * 0.26);
        // Cairo keeps the path across a restore, so the petal stays turned while the painting
        // below uses the caller's coordinates again.
        cairo_restore(cr);
        draw::flat(cr, i % 2 ? petal : lighter(petal, 0.12), 1, 0.8, darker(petal, 0.3));
    }
    draw::circle(cr, centre, radius * 0.3);
    draw::shaded(cr, core, 0.8, 0.3);
}

// height reaches from the ground to the head point at the foot of the bloom's upper part; the
// middle petal rises a further 0.24 of it, so a tulip of height 100 stands 124 tall.
void tulip(cairo_t* cr, Point base, double height, Rgb bloom, Rgb stem, double lean) {
    const Point head{base.x + lean * height, base.y - height};
    cairo_move_to(cr, base.x, base.y);
    // Both control points lie straight above or below their ends, so the stem leaves the ground
    // and meets the bloom upright however far it leans.
    cairo_curve_to(cr, base.x, base.y - height * 0.5, head.x, head.y + height * 0.4, head.x, head.y);
    draw::stroke(cr, stem, height * 0.05);
    draw::leaf(cr, {base.x, base.y - height * 0.05}, -pi / 2 - 0.5 + lean, height * 0.5, height * 0.08);
    draw::shaded(cr, stem, 0.8);
    const double w = height * 0.16;
    // Three petal tips with two notches between them form the top edge, and the two curves close
    // the cup below.
    cairo_move_to(cr, head.x - w, head.y - w * 1.3);
    cairo_line_to(cr, head.x - w * 0.4, head.y - w * 0.7);
    cairo_line_to(cr, head.x, head.y - w * 1.5);
    cairo_line_to(cr, head.x + w * 0.4, head.y - w * 0.7);
    cairo_line_to(cr, head.x + w, head.y - w * 1.3);
    cairo_curve_to(cr, head.x + w * 1.1, head.y, head.x + w * 0.5, head.y + w * 0.4, head.x, head.y + w * 0.4);
    cairo_curve_to(cr, head.x - w * 0.5, head.y + w * 0.4, head.x - w * 1.1, head.y, head.x - w, head.y - w * 1.3);
    cairo_close_path(cr);
    draw::shaded(cr, bloom, 1, 0.25);
}

void grassTuft(cairo_t* cr, Point base, double height, double width, Rgb dark, Rgb light, Prng& random) {
    const int blades = 7 + random.below(5);
    for (int i = 0; i < blades; ++i) {
        const double x = base.x + random.spread(width / 2);
        const double h = height * random.uniform(0.5, 1);
        // Half of a blade's distance from the middle is added to its bend, so the outer blades
        // lean outwards and the tuft fans open.
        const double bend = random.spread(height * 0.4) + (x - base.x) * 0.5;
        const double w = height * 0.05;
        cairo_move_to(cr, x - w, base.y);
        cairo_curve_to(cr, x - w, base.y - h * 0.5, x + bend * 0.5, base.y - h * 0.8, x + bend, base.y - h);
        // The return curve runs slightly inside the bend, so the blade is broad at the foot and
        // comes to a point.
        cairo_curve_to(cr, x + bend * 0.5 + w * 0.5, base.y - h * 0.75, x + w, base.y - h * 0.5, x + w, base.y);
        cairo_close_path(cr);
        draw::flat(cr, mix(dark, light, random.uniform()));
    }
}

// Blades are rooted at random points in the area, but their tips may rise above its top edge.
void grassField(cairo_t* cr, const Box& area, int blades, double height, Rgb dark, Rgb light, Prng& random) {
    for (int i = 0; i < blades; ++i) {
        const double x = random.uniform(area.left, area.right);
        const double y = random.uniform(area.top, area.bottom);
        // Runs from 0 at the far, upper edge to 1 at the near one, making near blades up to three
        // times as tall and 2.5 wide instead of 1. The floor of 1.0 avoids dividing by zero for a
        // flat area.
        const double depth = (y - area.top) / std::max(1.0, area.height());
        const double h = height * (0.5 + depth) * random.uniform(0.6, 1.2);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x, y - h * 0.5, x + random.spread(h * 0.3), y - h * 0.8, x + random.spread(h * 0.45), y - h);
        draw::stroke(cr, mix(dark, light, random.uniform()), 1 + depth * 1.5, 0.85);
    }
}

void rock(cairo_t* cr, Point base, double width, double height, Rgb colour, Prng& random) {
    std::vector<Point> points{{base.x - width / 2, base.y}};
    for (int i = 1; i < 8; ++i) {
        // From pi to 2 pi the angle passes over the top, as y points down, so the seven jittered
        // points make a dome between the two fixed feet on the ground line.
        const double a = pi + pi * i / 8;
        points.push_back({base.x + std::cos(a) * width / 2 * random.uniform(0.85, 1.05),
                          base.y + std::sin(a) * height * random.uniform(0.8, 1.1)});
    }
    points.push_back({base.x + width / 2, base.y});
    draw::smoothClosed(cr, points);
    draw::shaded(cr, colour, 1.5, 0.25);
    // A pale patch at the upper left serves as the highlight.
    draw::ellipse(cr, {base.x - width * 0.15, base.y - height * 0.65}, width * 0.18, height * 0.12);
    draw::flat(cr, lighter(colour, 0.35), 0.5);
}

// The small inner radius, 22% of the outer, pinches the four points into thin rays.
void sparkle(cairo_t* cr, Point centre, double radius, Rgb colour, double alpha) {
    draw::star(cr, centre, 4, radius, radius * 0.22);
    draw::flat(cr, colour, alpha);
}

// Two mirrored curves meet at the centre, with the wing tips a little above it. The line has a
// minimum width of 1.2, which takes over for spans below about 17, so distant birds stay visible.
void bird(cairo_t* cr, Point centre, double span, Rgb colour) {
    cairo_move_to(cr, centre.x - span / 2, centre.y - span * 0.12);
    cairo_curve_to(cr, centre.x - span * 0.3, centre.y - span * 0.3, centre.x - span * 0.1, centre.y - span * 0.2,
                   centre.x, centre.y);
    cairo_curve_to(cr, centre.x + span * 0.1, centre.y - span * 0.2, centre.x + span * 0.3, centre.y - span * 0.3,
                   centre.x + span / 2, centre.y - span * 0.12);
    draw::stroke(cr, colour, std::max(1.2, span * 0.07));
}

void butterfly(cairo_t* cr, Point centre, double span, double angle, Rgb wings, Rgb spots) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, angle);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // The negative x scale mirrors the wings, so both sides use the same numbers.
        cairo_scale(cr, side, 1);
        cairo_save(cr);
        // The inner save limits this tilt to the upper wing. Its path outlives the restore, so
        // upper and lower wing are painted together.
        cairo_rotate(cr, -0.5);
        draw::ellipse(cr, {span * 0.25, -span * 0.08}, span * 0.25, span * 0.17);
        cairo_restore(cr);
        draw::ellipse(cr, {span * 0.16, span * 0.15}, span * 0.14, span * 0.12);
        draw::flat(cr, wings, 1, 1, darker(wings, 0.5));
        draw::circle(cr, {span * 0.26, -span * 0.12}, span * 0.06);
        draw::flat(cr, spots);
        cairo_restore(cr);
    }
    // The body comes after both sides to cover the place where the wings meet.
    draw::ellipse(cr, {0, 0}, span * 0.04, span * 0.2);
    draw::flat(cr, hex(0x3a2a20));
    cairo_restore(cr);
}

// Nearly clear in the middle and brightest at the rim, so what lies behind shows through. alpha
// scales all the parts together.
void bubble(cairo_t* cr, Point centre, double radius, double alpha) {
    draw::radial(cr, centre, radius, {{0, hex(0xffffff), 0.05 * alpha}, {0.8, hex(0xe8fbff), 0.18 * alpha},
                                      {1, hex(0xffffff), 0.55 * alpha}});
    draw::circle(cr, centre, radius);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // With y pointing down, these angles lie between left and straight up, which puts the glint at
    // the upper left.
    cairo_arc(cr, centre.x, centre.y, radius * 0.65, pi * 1.1, pi * 1.45);
    draw::stroke(cr, hex(0xffffff), std::max(1.0, radius * 0.15), 0.8 * alpha);
}

// Everything is laid out round the origin for a fish facing right, with its nose at +0.5 of the
// length, then moved, turned and mirrored by the context.
void fish(cairo_t* cr, Point centre, double length, bool facingRight, Rgb body, Rgb fins, Rgb stripes, double angle) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, angle);
    // Mirroring is set after the rotation, so it acts on the shape first. A positive angle
    // therefore turns either fish clockwise on screen: nose down when facing right, nose up when
    // facing left.
    if (!facingRight) cairo_scale(cr, -1, 1);
    const double l = length, h = length * 0.42;
    // tail
    draw::polygon(cr, {{-l * 0.38, 0}, {-l * 0.58, -h * 0.55}, {-l * 0.52, 0}, {-l * 0.58, h * 0.55}});
    draw::flat(cr, fins, 1, 1, darker(fins, 0.4));
    // dorsal fin
    cairo_move_to(cr, -l * 0.15, -h * 0.42);
    cairo_curve_to(cr, -l * 0.05, -h * 0.9, l * 0.1, -h * 0.8, l * 0.15, -h * 0.4);
    cairo_close_path(cr);
    draw::flat(cr, fins, 1, 1, darker(fins, 0.4));
    cairo_move_to(cr, l * 0.5, 0);
    cairo_curve_to(cr, l * 0.35, -h * 0.65, -l * 0.25, -h * 0.6, -l * 0.42, 0);
    cairo_curve_to(cr, -l * 0.25, h * 0.6, l * 0.35, h * 0.65, l * 0.5, 0);
    cairo_close_path(cr);
    cairo_save(cr);
    // The clip confines the stripes to the body, and preserving the path lets the same shape be
    // filled next.
    cairo_clip_preserve(cr);
    draw::linear(cr, {0, -h / 2}, {0, h / 2}, {{0, lighter(body, 0.2)}, {1, darker(body, 0.2)}});
    cairo_fill(cr);
    for (double x : {-l * 0.18, l * 0.1}) {
        // The bars are far taller than the body on purpose; the clip cuts them to its curve.
        draw::rect(cr, x - l * 0.05, -h, l * 0.09, 2 * h);
        draw::flat(cr, stripes, 0.85);
    }
    cairo_restore(cr);
    // The fill used up the path, so the body is traced again. Stroking after the restore matters:
    // under the clip the outer half of the line would be lost, and before the stripes they would
    // cover it.
    cairo_move_to(cr, l * 0.5, 0);
    cairo_curve_to(cr, l * 0.35, -h * 0.65, -l * 0.25, -h * 0.6, -l * 0.42, 0);
    cairo_curve_to(cr, -l * 0.25, h * 0.6, l * 0.35, h * 0.65, l * 0.5, 0);
    cairo_close_path(cr);
    draw::stroke(cr, darker(body, 0.45), std::max(1.0, l * 0.025));
    draw::circle(cr, {l * 0.3, -h * 0.1}, l * 0.055);
    draw::flat(cr, hex(0xffffff));
    // The pupil sits slightly forward of the white, so the fish looks ahead.
    draw::circle(cr, {l * 0.31, -h * 0.1}, l * 0.03);
    draw::flat(cr, hex(0x101418));
    cairo_restore(cr);
}

// colours must hold at least one entry, as the flags cycle through it by remainder, and flagSize
// must be above zero.
void bunting(cairo_t* cr, Point from, Point to, double sag, double flagSize, const std::vector<Rgb>& colours) {
    std::vector<Point> line;
    for (int i = 0; i <= 40; ++i) line.push_back(onCurve(from, to, sag, i / 40.0));
    draw::smoothOpen(cr, line);
    draw::stroke(cr, hex(0x5b4636), 2);
    const double length = distance(from, to);
    // Each flag gets about 1.35 flag sizes of the straight distance, with a minimum of two flags:
    // a distance of 400 and size 40 give 400 / 54, so 7.
    const int flags = std::max(2, static_cast<int>(length / (flagSize * 1.35)));
    for (int i = 0; i < flags; ++i) {
        // A flag fills the middle 76% of its slot, leaving gaps between neighbours. Both upper
        // corners lie on the string, so the flag follows its slope.
        const double t0 = (i + 0.12) / flags, t1 = (i + 0.88) / flags;
        const Point a = onCurve(from, to, sag, t0), b = onCurve(from, to, sag, t1);
        // The tip hangs straight down from the middle of the upper edge, even where the string is
        // steep.
        const Point tip = (a + b) * 0.5 + Point{0, flagSize * 1.1};
        draw::polygon(cr, {a, b, tip});
        draw::shaded(cr, colours[i % colours.size()], 1, 0.15);
    }
}

// Uses the same hanging curve as bunting, and likewise needs a non-empty colours and a spacing
// above zero.
void lightString(cairo_t* cr, Point from, Point to, double sag, double spacing, const std::vector<Rgb>& colours) {
    std::vector<Point> line;
    for (int i = 0; i <= 40; ++i) line.push_back(onCurve(from, to, sag, i / 40.0));
    draw::smoothOpen(cr, line);
    draw::stroke(cr, hex(0x2a2430), 1.6);
    const int bulbs = std::max(2, static_cast<int>(distance(from, to) / spacing));
    for (int i = 0; i < bulbs; ++i) {
        // Bulbs sit at the middles of equal slots, so none lands on an end: ten bulbs start at t =
        // 0.05. The 5 units hang them below the wire.
        const Point at = onCurve(from, to, sag, (i + 0.5) / bulbs) + Point{0, 5};
        const Rgb c = colours[i % colours.size()];
        // The glow goes under its bulb, whose paler tint then reads as the light source.
        glow(cr, at, spacing * 0.55, c, 0.45);
        draw::ellipse(cr, at, spacing * 0.09, spacing * 0.12);
        draw::flat(cr, lighter(c, 0.5));
    }
}

// Stripes and gaps are equally wide. Nothing is clipped here, so the pattern runs beyond the box
// unless the caller has set a clip, and a path already on the context would be painted along with
// it. width must be above zero, as it drives the loop.
void stripes(cairo_t* cr, const Box& box, double width, double angle, Rgb colour, double alpha) {
    const Point c = box.centre();
    // Half the diagonal covers the box at any angle, with one width to spare: a 60 by 80 box and
    // width 10 give 50 + 10 = 60.
    const double reach = std::hypot(box.width(), box.height()) / 2 + width;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    for (double x = -reach; x < reach; x += 2 * width) cairo_rectangle(cr, x, -reach, width, 2 * reach);
    draw::flat(cr, colour, alpha);
    cairo_restore(cr);
}

// Odd rows are shifted by half a spacing to stagger the dots. Rows and columns continue up to one
// spacing beyond the box so its far edges are covered, which means dots can spill over. spacing
// must be above zero.
void dots(cairo_t* cr, const Box& box, double spacing, double radius, Rgb colour, double alpha) {
    int row = 0;
    for (double y = box.top; y < box.bottom + spacing; y += spacing, ++row) {
        for (double x = box.left + (row % 2) * spacing / 2; x < box.right + spacing; x += spacing) {
            draw::circle(cr, {x, y}, radius);
        }
    }
    draw::flat(cr, colour, alpha);
}

// All the speckles share one path and one paint, so where two overlap the alpha does not build up.
// Only their centres are kept in the box, so rims can cross its edge.
void speckles(cairo_t* cr, const Box& box, int count, double maxRadius, Rgb colour, double alpha, Prng& random) {
    for (int i = 0; i < count; ++i) {
        draw::circle(cr, {random.uniform(box.left, box.right), random.uniform(box.top, box.bottom)},
                     random.uniform(0.3, 1) * maxRadius);
    }
    draw::flat(cr, colour, alpha);
}

// Lays boards side by side across the box: vertical ones step along its width, others along its
// height. plankWidth must be above zero for the loop to end.
void planks(cairo_t* cr, const Box& box, double plankWidth, bool vertical, Rgb wood, Prng& random) {
    const double extent = vertical ? box.width() : box.height();
    for (double s = 0; s < extent; s += plankWidth) {
        // Each board strays a little from the base colour: at most 0.6 * 0.25 = 0.15 towards white
        // or 0.6 * 0.2 = 0.12 towards black.
        const Rgb c = mix(wood, random.chance(0.5) ? lighter(wood, 0.25) : darker(wood, 0.2), random.uniform(0, 0.6));
        // The last board is cut to what remains: an extent of 100 with boards of 30 gives 30, 30,
        // 30 and 10.
        const double w = std::min(plankWidth, extent - s);
        const Box plank = vertical ? Box{box.left + s, box.top, box.left + s + w, box.bottom}
                                   : Box{box.left, box.top + s, box.right, box.top + s + w};
        draw::rect(cr, plank.left, plank.top, plank.width(), plank.height());
        draw::flat(cr, c);
        // grain
        for (int g = 0; g < 4; ++g) {
            const double offset = random.uniform(0.15, 0.85) * w;
            const double wave = random.uniform(1, 3);
            if (vertical) {
                cairo_move_to(cr, plank.left + offset, plank.top);
                for (double y = plank.top; y <= plank.bottom; y += 12) {
                    // The sine bends the grain by 1 to 3 units over a period of about 209, and
                    // adding g shifts each line so that the four do not run in step.
                    cairo_line_to(cr, plank.left + offset + wave * std::sin(y * 0.03 + g), y);
                }
            } else {
                cairo_move_to(cr, plank.left, plank.top + offset);
                for (double x = plank.left; x <= plank.right; x += 12) {
                    cairo_line_to(cr, x, plank.top + offset + wave * std::sin(x * 0.03 + g));
                }
            }
            draw::stroke(cr, darker(c, 0.25), 1, 0.5);
        }
        // The edge is drawn after the grain so that it covers the ends of the lines.
        draw::rect(cr, plank.left, plank.top, plank.width(), plank.height());
        draw::stroke(cr, darker(wood, 0.55), 1.5, 0.8);
    }
}

// Mortar fills exactly the box and shows between the stones laid on it. The stones are centred on
// a grid that starts at the box's corner and runs past its far sides, so they overhang the edges.
// size must be above zero.
void cobbles(cairo_t* cr, const Box& box, double size, Rgb stone, Rgb mortar, Prng& random) {
    draw::rect(cr, box.left, box.top, box.width(), box.height());
    draw::flat(cr, mortar);
    int row = 0;
    for (double y = box.top; y < box.bottom + size; y += size * 0.8, ++row) {
        for (double x = box.left + (row % 2) * size / 2; x < box.right + size; x += size) {
            const Rgb c = mix(stone, random.chance(0.5) ? lighter(stone, 0.3) : darker(stone, 0.25), random.uniform());
            // Before the random changes a stone is 0.86 of size wide and 0.68 high, in rows 0.8
            // apart: size 50 leaves joints of about 7 across and 6 between rows.
            draw::blob(cr, {x + random.spread(size * 0.08), y + random.spread(size * 0.06)}, size * 0.43,
                       size * 0.34, 0.12, random, 7);
            draw::shaded(cr, c, 0, 0.2);
        }
    }
}

// baseLeft is the wall's lower left corner and height includes the roof: of 200, the walls take
// 124 and the roof 76. The eaves reach 7% of the width past the walls on both sides. The only
// random choice is the side of the door.
void house(cairo_t* cr, Point baseLeft, double width, double height, const HouseLook& look, Prng& random) {
    const double wallTop = baseLeft.y - height * 0.62;
    const double roofTop = baseLeft.y - height;
    const double x = baseLeft.x;
    // chimney
    draw::rect(cr, x + width * 0.68, roofTop + height * 0.05, width * 0.1, height * 0.25);
    // The chimney is painted before the roof, which then hides its lower end.
    draw::shaded(cr, darker(look.wall, 0.15), 1.5);
    draw::rect(cr, x, wallTop, width, baseLeft.y - wallTop);
    draw::shaded(cr, look.wall, 2);
    // roof
    const double overhang = width * 0.07;
    // The roof's lower edge sits 2 units below the top of the wall, so no seam shows between them.
    draw::polygon(cr, {{x - overhang, wallTop + 2}, {x + width / 2, roofTop}, {x + width + overhang, wallTop + 2}});
    draw::shaded(cr, look.roof, 2, 0.15);
    cairo_save(cr);
    draw::polygon(cr, {{x - overhang, wallTop + 2}, {x + width / 2, roofTop}, {x + width + overhang, wallTop + 2}});
    // Clipping to the roof triangle lets the tile lines be drawn at full width and still end at
    // the slopes. The restore afterwards lifts the clip, or the door and windows would be cut
    // away.
    cairo_clip(cr);
    for (double y = roofTop + 10; y < wallTop; y += 11) {
        cairo_move_to(cr, x - overhang, y);
        cairo_line_to(cr, x + width + overhang, y);
    }
    draw::stroke(cr, darker(look.roof, 0.3), 1.2, 0.6);
    cairo_restore(cr);
    if (look.snowOnRoof) {
        draw::polygon(cr, {{x - overhang, wallTop + 2}, {x + width / 2, roofTop - 4}, {x + width + overhang, wallTop + 2},
                           {x + width + overhang, wallTop - 6}, {x + width * 0.5, roofTop + 12},
                           {x - overhang, wallTop - 6}});
        draw::flat(cr, hex(0xf6f9ff));
        // The chimney's snow cap is 1% of the width wider on each side than the chimney itself.
        draw::rect(cr, x + width * 0.67, roofTop + height * 0.04, width * 0.12, height * 0.03);
        draw::flat(cr, hex(0xf6f9ff));
    }
    // door
    const double doorW = width * 0.2, doorH = (baseLeft.y - wallTop) * 0.55;
    // The door starts at 15% or 62% of the width, which leaves the other half of the wall free for
    // a window.
    const double doorX = x + width * (random.chance(0.5) ? 0.15 : 0.62);
    draw::roundedRect(cr, doorX, baseLeft.y - doorH, doorW, doorH, doorW * 0.3);
    draw::shaded(cr, look.trim, 1.5);
    draw::circle(cr, {doorX + doorW * 0.78, baseLeft.y - doorH * 0.45}, 2);
    draw::flat(cr, hex(0xf0d070));
    // windows: two beside the door and one in the gable
    const double winW = width * 0.17, winH = (baseLeft.y - wallTop) * 0.3;
    const double windowY = wallTop + (baseLeft.y - wallTop) * 0.25;
    // The first window goes on the side without the door. The second is centred in the gable: it
    // is drawn at 0.8 of the size, so 0.4 of winW is half its width.
    std::vector<Point> windows{{doorX < x + width / 2 ? x + width * 0.62 : x + width * 0.14, windowY},
                               {x + width / 2 - winW * 0.4, roofTop + (wallTop - roofTop) * 0.45}};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const double w = i == 0 ? winW : winW * 0.8, h = i == 0 ? winH : winH * 0.8;
        const Point at = windows[i];
        // The glow is laid before the pane so that it lights the wall around the window without
        // washing out the glass and frame.
        if (look.lit) glow(cr, at + Point{w / 2, h / 2}, w * 1.4, hex(0xffd27a), 0.35);
        draw::rect(cr, at.x, at.y, w, h);
        if (look.lit) {
            draw::linear(cr, {at.x, at.y}, {at.x, at.y + h}, {{0, hex(0xfff0b0)}, {1, hex(0xffb347)}});
            // The pane's path is kept in both branches because the frame below strokes it.
            cairo_fill_preserve(cr);
        } else {
            draw::linear(cr, {at.x, at.y}, {at.x + w, at.y + h}, {{0, lighter(look.window, 0.4)}, {1, look.window}});
            cairo_fill_preserve(cr);
        }
        draw::stroke(cr, look.trim, 2.5);
        cairo_move_to(cr, at.x + w / 2, at.y);
        cairo_line_to(cr, at.x + w / 2, at.y + h);
        cairo_move_to(cr, at.x, at.y + h / 2);
        cairo_line_to(cr, at.x + w, at.y + h / 2);
        draw::stroke(cr, look.trim, 1.8);
    }
}

}  // namespace art
