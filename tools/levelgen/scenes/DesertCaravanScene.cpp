// A camel caravan crossing the dunes at sunset towards an oasis: a huge low sun, far pyramids and
// mesas, rippled dunes, and by the palm-fringed pool striped tents, rugs, pots and a campfire.
#include <cmath>
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Builds the desert in layers from the sky down to the foreground, each dune filling everything
// below its crest and so burying the foot of what was painted before it. The helpers draw one
// thing each at a given point, and paint fixes their order. Things that stand on a crest work out
// its height again from the same noise seed and wavelength as the dune, so those numbers must
// change together. One random stream runs through the whole painting, and an extra draw anywhere
// alters the random details after it. The prop painters serve the numbers later, with a stream of
// their own.
constexpr double pi = std::numbers::pi;
// The drawing spans these constants while the canvas is made from width() and height(). The two
// agree because the scene keeps the base class's size; an override here would need these changed
// as well.
constexpr double W = levelPictureWidth, H = levelPictureHeight;
constexpr double horizon = 600;

// Shared by riders, rug and blankets. pick() takes one draw whatever the size of the list, so
// another colour changes which cloths are chosen but leaves the later draws in step.
const std::vector<Rgb> cloths{hex(0xc1121f), hex(0x2a6f97), hex(0xf4a261), hex(0x6a4c93), hex(0x2a9d8f), hex(0xe9c46a)};

void sky(cairo_t* cr, Prng& random) {
    draw::linear(cr, {0, 0}, {0, horizon}, {{0, hex(0x2b2160)}, {0.35, hex(0x8c3f7e)}, {0.7, hex(0xf0795a)}, {1, hex(0xffcf7a)}});
    // Reaches 120 px below the horizon, where the gradient goes on in its last colour. The first
    // dune has its base at 620 and a wavy crest, and its dips show this strip instead of bare
    // canvas.
    draw::rect(cr, 0, 0, W, horizon + 120);
    cairo_fill(cr);
    for (int i = 0; i < 200; ++i) {
        // The power above 1 crowds the stars towards the top: a draw of 0.5 gives 0.287 * 260,
        // about y 75, so half of them lie in the top 75 of the 260 px.
        draw::circle(cr, {random.uniform(0, W), std::pow(random.uniform(), 1.8) * 260}, random.uniform(0.6, 1.8));
        draw::flat(cr, hex(0xffffff), random.uniform(0.3, 0.9));
    }
    // The disc runs from y 440 to 680, across the horizon. It is painted before the cloud streaks,
    // which cross it, and before the dunes, which hide its foot.
    art::sun(cr, {760, 560}, 120, hex(0xffe08a), hex(0xffa060));
    for (int i = 0; i < 22; ++i) {
        const double y = random.uniform(200, 540), x = random.uniform(0, W);
        draw::ellipse(cr, {x, y}, random.uniform(120, 320), random.uniform(6, 14));
        draw::flat(cr, mix(hex(0xffb080), hex(0x9a4a7a), random.uniform()), 0.55);
    }
    for (int i = 0; i < 6; ++i) {
        art::bird(cr, {random.uniform(200, W - 200), random.uniform(150, 420)}, random.uniform(18, 30), hex(0x3a1a3a));
    }
}

void farLand(cairo_t* cr) {
    // x is the middle of a pyramid and w half its base. The first stands from 910 to 1250 with its
    // top at 600 - 127.5 = 472.5. The second polygon darkens the right face, from a quarter of w
    // right of the middle.
    for (const auto& [x, w] : {std::pair{1080.0, 170.0}, std::pair{1260.0, 120.0}, std::pair{1380.0, 80.0}}) {
        draw::polygon(cr, {{x - w, horizon + 5}, {x, horizon - w * 0.75}, {x + w, horizon + 5}});
        draw::flat(cr, hex(0xb0606a));
        draw::polygon(cr, {{x, horizon - w * 0.75}, {x + w, horizon + 5}, {x + w * 0.25, horizon + 5}});
        draw::flat(cr, hex(0x8a4a62));
    }
    draw::polygon(cr, {{-20, horizon + 5}, {-20, horizon - 90}, {60, horizon - 95}, {90, horizon - 140}, {250, horizon - 142},
                       {280, horizon - 90}, {380, horizon - 80}, {420, horizon + 5}});
    draw::flat(cr, hex(0xa0586a));
}

// Samples the crest every 10 px from 20 px beyond either side and closes the shape along the
// bottom of the picture. A dune must therefore be painted after what lies behind it and before
// what stands on it. The colours run from just above baseY to 260 px below it.
void dune(cairo_t* cr, double baseY, double amplitude, double wavelength, Rgb lit, Rgb shade, const Noise& noise, Prng& random) {
    std::vector<Point> crest;
    for (double x = -20; x <= W + 20; x += 10) crest.push_back({x, baseY + amplitude * noise.fractal(x / wavelength, 3)});
    cairo_move_to(cr, -20, H);
    for (const Point& p : crest) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, W + 20, H);
    cairo_close_path(cr);
    draw::linear(cr, {0, baseY - amplitude}, {0, baseY + 260}, {{0, lit}, {1, shade}});
    cairo_fill(cr);
    // ripples following the crest
    for (int k = 1; k < 9; ++k) {
        cairo_move_to(cr, crest.front().x, crest.front().y + k * 16);
        for (const Point& p : crest) cairo_line_to(cr, p.x, p.y + k * 16 + 4 * std::sin(p.x * 0.04 + k * 1.7));
        draw::stroke(cr, darker(lit, 0.18), 1.5, 0.35);
        cairo_move_to(cr, crest.front().x, crest.front().y + k * 16 + 3);
        for (const Point& p : crest) cairo_line_to(cr, p.x, p.y + k * 16 + 3 + 4 * std::sin(p.x * 0.04 + k * 1.7));
        draw::stroke(cr, lighter(lit, 0.25), 1, 0.35);
    }
    art::speckles(cr, {0, baseY, W, baseY + 200}, 300, 2, darker(shade, 0.2), 0.4, random);
}

// Feet become the origin and lengths are fractions of size, with negative y upwards and the head
// to the right. Takes two draws from the stream with a rider and one without, so a camel more or
// less shifts what is painted later.
void camel(cairo_t* cr, Point feet, double size, Rgb blanket, Prng& random) {
    const double s = size;
    const Rgb body = hex(0x5a2e3e);
    cairo_save(cr);
    cairo_translate(cr, feet.x, feet.y);
    // x places a leg and phase bends it: the knee moves by 0.3 of phase and the foot by 0.1. At
    // size 110 the first leg stands at -35.2, with its knee 6.6 px and its foot 2.2 px to the
    // right. The body comes afterwards and covers the tops.
    for (const auto& [x, phase] : {std::pair{-0.32, 0.2}, std::pair{-0.2, -0.15}, std::pair{0.22, 0.15}, std::pair{0.34, -0.2}}) {
        cairo_move_to(cr, x * s, -0.55 * s);
        cairo_line_to(cr, x * s + phase * s * 0.3, -0.28 * s);
        cairo_line_to(cr, x * s + phase * s * 0.1, 0);
        draw::stroke(cr, body, s * 0.045);
    }
    cairo_move_to(cr, -0.42 * s, -0.62 * s);
    cairo_curve_to(cr, -0.45 * s, -0.85 * s, -0.25 * s, -0.78 * s, -0.15 * s, -1.0 * s);
    cairo_curve_to(cr, -0.05 * s, -1.12 * s, 0.1 * s, -1.05 * s, 0.18 * s, -0.82 * s);
    cairo_curve_to(cr, 0.3 * s, -0.85 * s, 0.42 * s, -0.9 * s, 0.48 * s, -1.12 * s);
    cairo_line_to(cr, 0.56 * s, -1.18 * s);
    cairo_line_to(cr, 0.7 * s, -1.12 * s);
    cairo_line_to(cr, 0.68 * s, -1.05 * s);
    cairo_line_to(cr, 0.58 * s, -1.05 * s);
    cairo_curve_to(cr, 0.5 * s, -0.8 * s, 0.45 * s, -0.62 * s, 0.3 * s, -0.55 * s);
    cairo_line_to(cr, -0.35 * s, -0.52 * s);
    cairo_close_path(cr);
    draw::flat(cr, body);
    cairo_move_to(cr, -0.42 * s, -0.62 * s);
    cairo_curve_to(cr, -0.5 * s, -0.5 * s, -0.52 * s, -0.4 * s, -0.48 * s, -0.36 * s);
    draw::stroke(cr, body, s * 0.025);
    // saddle blanket with tassels and a rider
    draw::polygon(cr, {{-0.28 * s, -0.9 * s}, {0.12 * s, -0.9 * s}, {0.16 * s, -0.62 * s}, {-0.3 * s, -0.62 * s}});
    draw::flat(cr, blanket, 1, 1.2, darker(blanket, 0.4));
    cairo_save(cr);
    // The fill above cleared the path, so the blanket's outline is built again to clip the
    // stripes. A clip can only be narrowed, hence the inner save and restore, which lift it before
    // the tassels and the rider.
    draw::polygon(cr, {{-0.28 * s, -0.9 * s}, {0.12 * s, -0.9 * s}, {0.16 * s, -0.62 * s}, {-0.3 * s, -0.62 * s}});
    cairo_clip(cr);
    art::stripes(cr, {-0.3 * s, -0.9 * s, 0.16 * s, -0.62 * s}, s * 0.03, pi / 2, hex(0xffd166), 0.8);
    cairo_restore(cr);
    for (double x = -0.28; x <= 0.14; x += 0.07) {
        draw::circle(cr, {x * s, -0.6 * s}, s * 0.015);
        draw::flat(cr, hex(0xffd166));
    }
    if (random.chance(0.7)) {
        draw::polygon(cr, {{-0.16 * s, -0.92 * s}, {-0.02 * s, -1.25 * s}, {0.08 * s, -0.92 * s}});
        draw::flat(cr, random.pick(cloths));
        draw::circle(cr, {-0.02 * s, -1.3 * s}, s * 0.06);
        draw::flat(cr, hex(0x4a2a2a));
        draw::ellipse(cr, {-0.02 * s, -1.34 * s}, s * 0.075, s * 0.045);
        draw::flat(cr, hex(0xf6eee0));
    } else {
        for (double x : {-0.22, 0.04}) {
            draw::roundedRect(cr, x * s, -1.02 * s, 0.16 * s, 0.14 * s, s * 0.03);
            draw::shaded(cr, hex(0xc49a64), 1);
        }
    }
    cairo_restore(cr);
}

// base is the middle of the bottom edge. The cloth, its stripes and its shading are painted inside
// a clip of the tent's outline; the doorway, pole and pennant follow once that clip is gone.
void tent(cairo_t* cr, Point base, double w, double h, Rgb a, Rgb b) {
    draw::groundShadow(cr, base + Point{0, 4}, w * 0.7, 14);
    cairo_save(cr);
    draw::polygon(cr, {{base.x - w / 2, base.y}, {base.x - w * 0.1, base.y - h}, {base.x + w * 0.1, base.y - h}, {base.x + w / 2, base.y}});
    // Keeps the outline as the current path, so that the next fill can use it.
    cairo_clip_preserve(cr);
    draw::flat(cr, a);
    for (double x = base.x - w / 2; x < base.x + w / 2; x += w / 5) {
        // The top edge is 0.2 of the bottom one, so each stripe narrows by the same factor towards
        // the middle. With base.x 1000 and w 180 the first runs from 910 to 928 below and from 982
        // to 985.6 above, starting exactly on the slanted side.
        draw::polygon(cr, {{x, base.y}, {x + w / 10, base.y}, {base.x + (x - base.x) * 0.2 + w * 0.02, base.y - h},
                           {base.x + (x - base.x) * 0.2, base.y - h}});
    }
    draw::flat(cr, b);
    draw::linear(cr, {base.x - w / 2, 0}, {base.x + w / 2, 0}, {{0, hex(0xffffff), 0.15}, {1, hex(0x000000), 0.25}});
    // Paints everything within the clip, here the tent alone, with a light left side and a dark
    // right side laid over both cloth colours.
    cairo_paint(cr);
    cairo_restore(cr);
    draw::polygon(cr, {{base.x - w * 0.12, base.y}, {base.x, base.y - h * 0.55}, {base.x + w * 0.12, base.y}});
    draw::flat(cr, hex(0x2a1a1a));
    cairo_move_to(cr, base.x, base.y - h);
    cairo_line_to(cr, base.x, base.y - h - 30);
    draw::stroke(cr, hex(0x5a3a2a), 3);
    draw::polygon(cr, {{base.x, base.y - h - 30}, {base.x + 26, base.y - h - 22}, {base.x, base.y - h - 14}});
    draw::flat(cr, b);
}

void rug(cairo_t* cr, Point centre, double w, double h, Rgb colour, Prng& random) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    // Flattens the rug as if seen lying on the ground: h 200 becomes 90 px. The strokes are made
    // under this scale too, so level lines come out thinner than upright ones.
    cairo_scale(cr, 1, 0.45);
    draw::rect(cr, -w / 2, -h / 2, w, h);
    draw::flat(cr, colour, 1, 3, hex(0xffd166));
    draw::rect(cr, -w / 2 + 12, -h / 2 + 12, w - 24, h - 24);
    draw::stroke(cr, hex(0xf6eee0), 3);
    // The diamonds gather in one path and are filled together, so the whole pattern takes a single
    // random colour. A rug of 300 by 200 gets 8 columns of 5, with 10 units between neighbours.
    for (double x = -w / 2 + 30; x < w / 2 - 20; x += 34) {
        for (double y = -h / 2 + 30; y < h / 2 - 20; y += 34) {
            draw::polygon(cr, {{x, y - 12}, {x + 12, y}, {x, y + 12}, {x - 12, y}});
        }
    }
    draw::flat(cr, random.pick(cloths), 0.85);
    for (double x = -w / 2; x <= w / 2; x += 8) {
        cairo_move_to(cr, x, -h / 2);
        cairo_line_to(cr, x, -h / 2 - 10);
        cairo_move_to(cr, x, h / 2);
        cairo_line_to(cr, x, h / 2 + 10);
    }
    draw::stroke(cr, hex(0xf6eee0), 2);
    cairo_restore(cr);
}

void pot(cairo_t* cr, Point base, double h, Rgb colour) {
    cairo_move_to(cr, base.x - h * 0.15, base.y);
    cairo_curve_to(cr, base.x - h * 0.5, base.y - h * 0.2, base.x - h * 0.45, base.y - h * 0.75, base.x - h * 0.12, base.y - h * 0.85);
    cairo_line_to(cr, base.x - h * 0.14, base.y - h);
    cairo_line_to(cr, base.x + h * 0.14, base.y - h);
    cairo_line_to(cr, base.x + h * 0.12, base.y - h * 0.85);
    cairo_curve_to(cr, base.x + h * 0.45, base.y - h * 0.75, base.x + h * 0.5, base.y - h * 0.2, base.x + h * 0.15, base.y);
    cairo_close_path(cr);
    draw::linear(cr, {base.x - h * 0.4, 0}, {base.x + h * 0.4, 0}, {{0, darker(colour, 0.2)}, {0.35, lighter(colour, 0.25)}, {1, darker(colour, 0.4)}});
    // The path is kept for the outline stroke that follows; a plain fill would clear it.
    cairo_fill_preserve(cr);
    draw::stroke(cr, darker(colour, 0.5), 1.5);
    cairo_move_to(cr, base.x - h * 0.38, base.y - h * 0.5);
    cairo_line_to(cr, base.x + h * 0.38, base.y - h * 0.5);
    draw::stroke(cr, hex(0x2a1a1a), h * 0.04, 0.7);
    // Each tooth is 0.12 h wide, the same as the step, so the triangles join into a zigzag
    // pointing down from just below the band.
    for (double x = -0.3; x <= 0.3; x += 0.12) {
        draw::polygon(cr, {{base.x + x * h, base.y - h * 0.46}, {base.x + (x + 0.06) * h, base.y - h * 0.38},
                           {base.x + (x + 0.12) * h, base.y - h * 0.46}});
    }
    draw::flat(cr, hex(0x2a1a1a), 0.6);
}

void campfire(cairo_t* cr, Point base) {
    art::glow(cr, base + Point{0, -20}, 160, hex(0xffa040), 0.5);
    for (double a : {-0.4, 0.4}) {
        // The save and restore confine the rotation to one log. Turned by -0.4 and 0.4 radians
        // about the same point, the two logs cross at the base of the fire.
        cairo_save(cr);
        cairo_translate(cr, base.x, base.y);
        cairo_rotate(cr, a);
        draw::roundedRect(cr, -40, -6, 80, 12, 6);
        draw::shaded(cr, hex(0x6a4a30), 1.5);
        cairo_restore(cr);
    }
    // Listed from the largest flame to the smallest, as each is painted over the one before; in
    // the other order the outer flame would hide the inner ones.
    for (const auto& [w, h, c] : {std::tuple{34.0, 80.0, hex(0xe85d04)}, std::tuple{24.0, 60.0, hex(0xfaa307)},
                                  std::tuple{12.0, 36.0, hex(0xffe66d)}}) {
        cairo_move_to(cr, base.x - w, base.y);
        cairo_curve_to(cr, base.x - w, base.y - h * 0.5, base.x - 4, base.y - h * 0.6, base.x, base.y - h);
        cairo_curve_to(cr, base.x + 6, base.y - h * 0.6, base.x + w, base.y - h * 0.5, base.x + w, base.y);
        cairo_close_path(cr);
        draw::flat(cr, c);
    }
}

void lantern(cairo_t* cr, Point base) {
    art::glow(cr, base + Point{0, -30}, 70, hex(0xffc860), 0.55);
    draw::polygon(cr, {base + Point{-16, 0}, base + Point{16, 0}, base + Point{12, -46}, base + Point{-12, -46}});
    draw::flat(cr, hex(0xffe8a8), 1, 2, hex(0x5a3a1a));
    for (double x : {-6.0, 6.0}) {
        cairo_move_to(cr, base.x + x, base.y - 2);
        cairo_line_to(cr, base.x + x * 0.8, base.y - 44);
    }
    draw::stroke(cr, hex(0x5a3a1a), 2);
    draw::polygon(cr, {base + Point{-16, -46}, base + Point{0, -66}, base + Point{16, -46}});
    draw::flat(cr, hex(0x8a5a2a), 1, 1.5, hex(0x5a3a1a));
}

void desertPlant(cairo_t* cr, Point base, double size, Prng& random) {
    // Fans nine leaves around straight up: (i - 4) * 0.3 runs from -1.2 to 1.2 radians, with a
    // little jitter on each. Every leaf takes three draws, 27 for a plant.
    for (int i = 0; i < 9; ++i) {
        draw::leaf(cr, base, -pi / 2 + (i - 4) * 0.3 + random.spread(0.1), size * random.uniform(0.6, 1), size * 0.08);
        draw::shaded(cr, mix(hex(0x6a8a4a), hex(0x9aa85a), random.uniform()), 1);
    }
}

void ruins(cairo_t* cr, Point base, Prng& random) {
    const Rgb stone = hex(0xe2b48a);
    struct Column {
        double x, height;
    };
    const Column columns[] = {{0, 180}, {70, 130}, {140, 190}, {210, 70}};
    for (const Column& c : columns) {
        const double x = base.x + c.x;
        draw::rect(cr, x - 18, base.y - c.height, 36, c.height);
        draw::linear(cr, {x - 18, 0}, {x + 18, 0}, {{0, darker(stone, 0.25)}, {0.4, lighter(stone, 0.15)}, {1, darker(stone, 0.3)}});
        cairo_fill(cr);
        for (double fx = x - 12; fx < x + 14; fx += 8) {
            cairo_move_to(cr, fx, base.y - c.height + 6);
            cairo_line_to(cr, fx, base.y - 6);
        }
        draw::stroke(cr, darker(stone, 0.35), 1.2, 0.6);
        // Columns above 150 keep a capital and the others end in a jagged break: 180 and 190 are
        // whole, 130 and 70 are broken.
        if (c.height > 150) {
            draw::rect(cr, x - 26, base.y - c.height - 14, 52, 16);
            draw::shaded(cr, stone, 1.5);
        } else {
            draw::polygon(cr, {{x - 18, base.y - c.height}, {x - 6, base.y - c.height - 14}, {x + 4, base.y - c.height - 4},
                               {x + 18, base.y - c.height - 18}, {x + 18, base.y - c.height}});
            draw::flat(cr, darker(stone, 0.1));
        }
    }
    // The beam spans base.x - 30 to base.x + 170, so it lies on the two whole columns and passes
    // over the broken one between them. Its height of 184 to 206 overlaps both capitals; other
    // column heights need it moved.
    draw::rect(cr, base.x - 30, base.y - 206, 200, 22);
    draw::shaded(cr, stone, 1.5);
    for (int i = 0; i < 6; ++i) {  // fallen blocks
        draw::roundedRect(cr, base.x - 60 + i * 60 + random.spread(10), base.y - 22 + random.spread(6), random.uniform(30, 50), 24, 4);
        draw::shaded(cr, mix(stone, darker(stone, 0.2), random.uniform()), 1.5);
    }
    draw::groundShadow(cr, base + Point{100, 4}, 200, 16);
}

// Lays prints in two rows, 0.6 of size above and below the line in turn, and doubles them on the
// way from far to near. From (200, 760) to (860, 920) at size 10 is 679 px, giving 27 steps and 28
// prints. The ends must be at least 2.5 sizes apart, as steps divides i.
void tracks(cairo_t* cr, Point from, Point to, double size) {
    const int steps = static_cast<int>(distance(from, to) / (size * 2.5));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const Point at = from + (to - from) * t + Point{0, (i % 2 ? 1 : -1) * size * 0.6};
        draw::ellipse(cr, at, size * (0.6 + 0.6 * t), size * (0.3 + 0.3 * t));
        draw::flat(cr, hex(0xb06a48), 0.45);
    }
}

void duneShadows(cairo_t* cr, double y, const Noise& noise, Prng& random) {
    for (int i = 0; i < 5; ++i) {
        const double x = random.uniform(0, W);
        // Follows the dune that paint draws with base y, wavelength 420 and the same noise,
        // slightly flatter at 45 than its 55. The height is taken once, at x, for a patch reaching
        // from x - 160 to x + 200.
        const double crest = y + 45 * noise.fractal(x / 420, 3);
        cairo_move_to(cr, x - 160, crest + 20);
        cairo_curve_to(cr, x - 60, crest - 10, x + 80, crest + 10, x + 200, crest + 60);
        cairo_curve_to(cr, x + 80, crest + 90, x - 60, crest + 80, x - 160, crest + 20);
        cairo_close_path(cr);
        draw::flat(cr, hex(0xa8583e), 0.18);
    }
}

class DesertCaravanScene final : public Scene {
public:
    // Painting, layout, colouring, props and grain all start from this value, so a new one changes
    // the whole picture and where its numbers go.
    std::uint64_t seed() const override { return 0x6465'7365'7274; }

    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        sky(cr, random);
        farLand(cr);
        dune(cr, horizon + 20, 25, 300, hex(0xe8956a), hex(0xc06a5a), Noise(81), random);
        for (int i = 0; i < 9; ++i) {  // a second caravan, far off
            const double x = 1000 + i * 38;
            // The crest of the dune just painted, worked out again with its seed, amplitude and
            // wavelength, plus 2 px so that the feet sink in. The blanket has the body's colour,
            // which leaves a plain far-off shape under the stripes.
            camel(cr, {x, horizon + 20 + 25 * Noise(81).fractal(x / 300, 3) + 2}, 34, hex(0x5a2e3e), random);
        }
        dune(cr, horizon + 110, 45, 380, hex(0xf0a868), hex(0xc87a52), Noise(82), random);
        for (int i = 0; i < 7; ++i) {
            const double x = 200 + i * 120;
            // Stands near the crest of the dune at horizon + 110, with 40 for its amplitude of 45.
            // Sizes fall from 110 to 86 towards the right, so the leading camels look farther
            // away.
            camel(cr, {x, horizon + 112 + 40 * Noise(82).fractal(x / 380, 3) - 4}, 110 - i * 4, random.pick(cloths), random);
        }
        dune(cr, horizon + 260, 55, 420, hex(0xf6b872), hex(0xd08a58), Noise(83), random);
        duneShadows(cr, horizon + 260, Noise(83), random);
        tracks(cr, {200, 760}, {860, 920}, 10);
        ruins(cr, {420, 900}, random);
        for (int i = 0; i < 14; ++i) {
            const Point at{random.uniform(0, W), random.uniform(horizon + 250, 900)};
            if (at.x > 850 && at.y > 820) continue;
            if (random.chance(0.5)) desertPlant(cr, at, random.uniform(26, 50), random);
            else art::rock(cr, at, random.uniform(30, 60), random.uniform(16, 30), hex(0xb8785a), random);
        }
        // oasis
        draw::ellipse(cr, {1130, 980}, 280, 60);
        // The top and bottom of the gradient are those of the pool, 980 less and plus 60.
        draw::linear(cr, {0, 920}, {0, 1040}, {{0, hex(0x7ad0d8)}, {1, hex(0x2a8aa0)}});
        cairo_fill(cr);
        for (int i = 0; i < 10; ++i) {
            // Even the outermost glints stay on the water: one ending at (1350, 1010) is 220
            // across and 30 down from the middle, and (220/280)² + (30/60)² is 0.87, below 1.
            cairo_move_to(cr, 930 + random.uniform(0, 350), 950 + random.uniform(0, 60));
            cairo_rel_line_to(cr, random.uniform(30, 70), 0);
            draw::stroke(cr, hex(0xe6fbff), 2, 0.6);
        }
        // The step is drawn anew after each tuft, so their number varies with the stream, from 9
        // to 14.
        for (double x = 860; x < 1420; x += random.uniform(40, 70)) {
            art::grassTuft(cr, {x, 940 + random.spread(8)}, random.uniform(30, 60), 30, hex(0x4a7a3a), hex(0x9ac85a), random);
        }
        art::palm(cr, {940, 960}, 380, -0.25, hex(0x3f8a3a), hex(0x9a6a3a), random);
        art::palm(cr, {1320, 950}, 420, 0.2, hex(0x4a9a3a), hex(0x8a5a32), random);
        art::palm(cr, {1420, 1000}, 300, 0.35, hex(0x3a7a32), hex(0x9a6a3a), random);
        tent(cr, {1000, 860}, 180, 150, hex(0xf6eee0), hex(0xc1121f));
        tent(cr, {1260, 850}, 150, 120, hex(0xf6eee0), hex(0x2a6f97));
        // Fills from about y 1040 to the bottom, so the pool and palms must come before it, and
        // the rug, fire and pots after it.
        dune(cr, horizon + 440, 40, 500, hex(0xf8c07a), hex(0xd89a60), Noise(84), random);
        rug(cr, {520, 1110}, 300, 200, hex(0x9b2226), random);
        campfire(cr, {330, 1090});
        for (const auto& [x, h, c] : {std::tuple{720.0, 110.0, hex(0xc8693c)}, std::tuple{790.0, 80.0, hex(0x2a6f97)},
                                      std::tuple{650.0, 70.0, hex(0xe9c46a)}, std::tuple{1460.0, 90.0, hex(0xc8693c)}}) {
            pot(cr, {x, 1150}, h, c);
        }
        for (int i = 0; i < 6; ++i) {
            art::rock(cr, {random.uniform(0, 300), random.uniform(1080, 1200)}, random.uniform(60, 140), random.uniform(40, 80),
                      hex(0xa86a50), random);
        }
        for (int i = 0; i < 16; ++i) desertPlant(cr, {random.uniform(0, W), random.uniform(980, 1200)}, random.uniform(40, 80), random);
        for (int i = 0; i < 24; ++i) {
            const double x = random.uniform(0, W);
            // The rug covers x 370 to 670, and this leaves 30 px more on either side. A skipped
            // rock uses just the one draw for x.
            if (x > 340 && x < 700) continue;  // not on the rug
            art::rock(cr, {x, random.uniform(1040, 1200)}, random.uniform(20, 50), random.uniform(12, 26),
                      mix(hex(0xb8785a), hex(0x8a5a48), random.uniform()), random);
        }
        lantern(cr, {1130, 880});
        lantern(cr, {880, 1150});
    }

    // Birds serve numbers lying wholly above y 480, and plants or rocks those wholly below 1000; a
    // number in between or across a limit gets no prop. Each painter runs twice, once for the
    // coverage and once for the picture, from equal copies of a stream. It must take its chance
    // from the random it is given, or the two drawings would differ.
    std::vector<PropRegion> propRegions() const override {
        return {
            {{0, 0, W, horizon - 120}, [](cairo_t* cr, Point at, double radius, Prng&) {
                 art::bird(cr, at, radius * 2.2, hex(0x4a2a3a));
                 art::bird(cr, at + Point{radius * 0.6, radius * 0.5}, radius * 1.6, hex(0x4a2a3a));
             }},
            {{0, 1000, W, H}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                 if (random.chance(0.5)) {
                     // A plant grows upwards from its base, so the base is set 0.8 radius below
                     // the point; a leaf of the full 1.8 radius then ends about one radius above
                     // it.
                     desertPlant(cr, at + Point{0, radius * 0.8}, radius * 1.8, random);
                 } else {
                     art::rock(cr, at + Point{0, radius * 0.6}, radius * 2.2, radius * 1.2, hex(0xa86a50), random);
                 }
             }},
        };
    }
};

}  // namespace

std::unique_ptr<Scene> makeDesertCaravanScene() { return std::make_unique<DesertCaravanScene>(); }
