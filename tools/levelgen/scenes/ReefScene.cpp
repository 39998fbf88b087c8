// A coral reef in clear tropical water: light rays from the shimmering surface, branching and brain
// corals, sea fans, sponges and anemones on white sand, kelp, a turtle, jellyfish and fish of
// every colour.
#include <cmath>
#include <numbers>
#include <tuple>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double W = levelPictureWidth, H = levelPictureHeight;
// Mean height of the sand line, with y growing downwards. sand() adds waves of 25 and 10 to it, so
// the real edge stays between 825 and 895.
constexpr double seabed = 860;

const std::vector<Rgb> coralColours{hex(0xff7a8a), hex(0xff9f5a), hex(0xc77dff), hex(0xffd166), hex(0xef476f),
                                    hex(0xf78fb3), hex(0x06d6a0)};

// Has to run before the other painters, because cairo_paint covers the whole picture. Each draw
// from the shared generator moves it on, so adding or removing one here also changes the shapes
// painted later.
void water(cairo_t* cr, Prng& random) {
    draw::linear(cr, {0, 0}, {0, H}, {{0, hex(0x7fe0ee)}, {0.35, hex(0x2a9fc8)}, {0.75, hex(0x176a9e)}, {1, hex(0x0e4a78)}});
    cairo_paint(cr);
    for (int i = 0; i < 9; ++i) {  // rays
        const double x = random.uniform(-100, W);
        const double w = random.uniform(40, 110);
        // The far edge is moved 200 to the right and is 2.5 times as wide: a ray 100 wide at the
        // surface spreads to 250 at the bottom. The light reaches zero alpha at 0.9 H, so that
        // lower edge doesn't show.
        draw::polygon(cr, {{x, 0}, {x + w, 0}, {x + w * 2.5 + 200, H}, {x + 200, H}});
        draw::linear(cr, {0, 0}, {0, H * 0.9}, {{0, hex(0xeaffff), 0.3}, {1, hex(0xeaffff), 0}});
        cairo_fill(cr);
    }
    for (int i = 0; i < 180; ++i) {  // the surface seen from below
        const double x = random.uniform(0, W), y = random.uniform(0, 70);
        cairo_move_to(cr, x, y);
        // Offsets are relative to the point just set. One control point lies above the line and
        // one below, and the end returns to the starting height, which gives a flat S-shaped
        // ripple.
        cairo_rel_curve_to(cr, 10, -6, 30, 6, random.uniform(40, 90), 0);
        draw::stroke(cr, hex(0xf0ffff), random.uniform(1.5, 3), 0.6);
    }
    for (int i = 0; i < 6; ++i) {  // distant reef
        // Centred 60 above the sand line so that sand(), painted later, hides the undersides. The
        // partial alpha lets the water show through and makes the reef look far off.
        draw::blob(cr, {random.uniform(0, W), seabed - 60}, random.uniform(150, 260), random.uniform(60, 120), 0.25, random, 9);
        draw::flat(cr, hex(0x2f7fa8), 0.6);
    }
}

void sand(cairo_t* cr, Prng& random) {
    cairo_move_to(cr, 0, seabed);
    // At x = 0 both sines are zero, so the first point equals the starting point and the edge
    // begins without a step.
    for (double x = 0; x <= W; x += 20) cairo_line_to(cr, x, seabed + 25 * std::sin(x * 0.006) + 10 * std::sin(x * 0.02));
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    draw::linear(cr, {0, seabed - 20}, {0, H}, {{0, hex(0xd8d0a8)}, {1, hex(0xb8a47a)}});
    cairo_fill(cr);
    for (double y = seabed + 30; y < H; y += 24) {
        cairo_move_to(cr, 0, y);
        // Adding y to the phase shifts each row sideways against the one above, so the ripples
        // don't line up as copies.
        for (double x = 0; x <= W; x += 20) cairo_line_to(cr, x, y + 6 * std::sin(x * 0.03 + y));
        draw::stroke(cr, hex(0xa8946a), 1.5, 0.45);
    }
    art::speckles(cr, {0, seabed, W, H}, 700, 2.5, hex(0x8a7a5a), 0.5, random);
}

// Draws one limb, then calls itself for two thinner, shorter ones that start at its end. Depth 0
// ends in a pale knob, so depth 3 gives 15 limbs and 8 knobs. Depth must not be negative, as the
// recursion stops only on exactly zero. Angles are in radians and -pi / 2 points up.
void branch(cairo_t* cr, Point from, double angle, double length, double width, int depth, Rgb colour, Prng& random) {
    const Point to = from + Point{std::cos(angle), std::sin(angle)} * length;
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    draw::stroke(cr, colour, width);
    if (depth == 0) {
        draw::circle(cr, to, width * 0.65);
        draw::flat(cr, lighter(colour, 0.35));
        return;
    }
    for (int i = 0; i < 2; ++i) {
        // The first child turns one way and the second the other, by 0.25 to 0.6 radians. Width
        // shrinks by a fixed factor: 9 at the root becomes about 4.3 after three levels.
        branch(cr, to, angle + (i ? 1 : -1) * random.uniform(0.25, 0.6), length * random.uniform(0.65, 0.85), width * 0.78,
               depth - 1, colour, random);
    }
}

void staghorn(cairo_t* cr, Point base, double size, Rgb colour, Prng& random) {
    for (int i = 0; i < 5; ++i) {
        branch(cr, base, -pi / 2 + (i - 2) * 0.35, size * 0.35, size * 0.09, 3, darker(colour, 0.2), random);
    }
    for (int i = 0; i < 5; ++i) {
        branch(cr, base, -pi / 2 + (i - 2) * 0.3 + random.spread(0.1), size * 0.33, size * 0.07, 3, colour, random);
    }
}

void brainCoral(cairo_t* cr, Point base, double r, Rgb colour, Prng& random) {
    // Starting a new sub-path keeps cairo_arc from drawing a line from a leftover current point.
    // The arc from pi to 2 pi passes over the top, and closing it gives the flat base.
    cairo_new_sub_path(cr);
    cairo_arc(cr, base.x, base.y, r, pi, 2 * pi);
    cairo_close_path(cr);
    draw::shaded(cr, colour, 2, 0.25);
    // The clip, 3 inside the outline, keeps the fold lines off the dome's edge. Cairo clips can
    // only shrink, so the save and restore pair is what lifts it again.
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, base.x, base.y, r - 3, pi, 2 * pi);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Seeded from the position, so a coral at (100, 900) gets seed 4000 and the same folds each
    // time. The base must not give a negative sum, because converting that to an unsigned integer
    // is undefined.
    const Noise folds(static_cast<std::uint64_t>(base.x * 31 + base.y));
    for (double y = base.y - r; y < base.y; y += 7) {
        // The row starts at its unshifted height and jumps to the first shifted point. That
        // happens at base.x - r, outside the clip, so the jump can't be seen.
        cairo_move_to(cr, base.x - r, y);
        for (double x = base.x - r; x <= base.x + r; x += 5) cairo_line_to(cr, x, y + 6 * folds.at(x / 18, y / 18));
        draw::stroke(cr, darker(colour, 0.35), 2, 0.7);
    }
    cairo_restore(cr);
}

// Nine limbs, 0.16 radians apart, each go one level deeper than in staghorn: 31 strokes apiece,
// 279 in all. The starting width is a fixed 3, so larger fans look finer.
void seaFan(cairo_t* cr, Point base, double size, Rgb colour, Prng& random) {
    for (int i = 0; i < 9; ++i) {
        branch(cr, base, -pi / 2 + (i - 4) * 0.16, size * 0.3, 3, 4, colour, random);
    }
}

void sponges(cairo_t* cr, Point base, double size, Rgb colour, Prng& random) {
    for (int i = 0; i < 4; ++i) {
        const double h = size * random.uniform(0.45, 1), w = size * random.uniform(0.16, 0.26);
        const double x = base.x + (i - 1.5) * size * 0.22, lean = random.spread(size * 0.15);
        // The tube widens from 0.9 w at the foot to 1.1 w at the rim. Lean is added just to the
        // upper points, so the foot stays put while the top tilts.
        cairo_move_to(cr, x - w * 0.45, base.y);
        cairo_curve_to(cr, x - w * 0.6, base.y - h * 0.4, x - w * 0.7 + lean, base.y - h * 0.8, x - w * 0.55 + lean, base.y - h);
        cairo_line_to(cr, x + w * 0.55 + lean, base.y - h);
        cairo_curve_to(cr, x + w * 0.7 + lean, base.y - h * 0.8, x + w * 0.6, base.y - h * 0.4, x + w * 0.45, base.y);
        cairo_close_path(cr);
        draw::shaded(cr, mix(colour, darker(colour, 0.25), random.uniform()), 1.5, 0.2);
        // The mouth uses the same 0.55 w as the rim's half width and is painted after the tube, so
        // it covers the straight top edge.
        draw::ellipse(cr, {x + lean, base.y - h}, w * 0.55, w * 0.2);
        draw::flat(cr, darker(colour, 0.55), 1, 1.5, lighter(colour, 0.2));
        art::speckles(cr, {x - w * 0.4, base.y - h * 0.9, x + w * 0.4, base.y - 4}, 12, 2.5, lighter(colour, 0.35), 0.7, random);
    }
}

void anemone(cairo_t* cr, Point base, double size, Rgb colour, Prng& random) {
    for (int i = 0; i < 26; ++i) {
        // Takes the middle of 26 equal slices of the upper half circle, from about -3.08 to -0.06,
        // so no tentacle lies exactly flat.
        const double a = -pi + pi * (i + 0.5) / 26;
        const Point tip = base + Point{std::cos(a) * size * 0.6, std::sin(a) * size * 0.8} + Point{random.spread(8), 0};
        cairo_move_to(cr, base.x + std::cos(a) * size * 0.15, base.y);
        // The last control point sits 6 left of and 10 below the tip, so the tentacles on both
        // sides end bending the same way, as if in a current.
        cairo_curve_to(cr, base.x + std::cos(a) * size * 0.3, base.y - size * 0.3, tip.x - 6, tip.y + 10, tip.x, tip.y);
        draw::stroke(cr, mix(colour, lighter(colour, 0.3), random.uniform()), size * 0.06);
        draw::circle(cr, tip, size * 0.035);
        draw::flat(cr, lighter(colour, 0.5));
    }
    // Painted last to cover the tentacle roots, which start within 0.15 size of the base.
    draw::ellipse(cr, base, size * 0.3, size * 0.1);
    draw::shaded(cr, darker(colour, 0.2), 1.5);
}

// A tall rock covered with small corals, rising from the sand.
void reefPillar(cairo_t* cr, Point base, double width, double height, Prng& random) {
    // The 21 points must go round in order: up the left side, over the top, down the right. The
    // half width shrinks with height, a little less on the right: for width 300, halfway up, it is
    // 112.5 on the left and 116.25 on the right before the random shift.
    std::vector<Point> outline{{base.x - width / 2, base.y}};
    for (int i = 1; i < 10; ++i) {
        const double t = i / 10.0;
        outline.push_back({base.x - width / 2 * (1 - t * 0.5) + random.spread(width * 0.08), base.y - height * t});
    }
    outline.push_back({base.x + random.spread(width * 0.1), base.y - height});
    for (int i = 9; i > 0; --i) {
        const double t = i / 10.0;
        outline.push_back({base.x + width / 2 * (1 - t * 0.45) + random.spread(width * 0.08), base.y - height * t});
    }
    outline.push_back({base.x + width / 2, base.y});
    draw::smoothClosed(cr, outline);
    draw::linear(cr, {base.x - width / 2, 0}, {base.x + width / 2, 0}, {{0, hex(0x3a5a78)}, {0.4, hex(0x5a7a90)}, {1, hex(0x2a4a68)}});
    cairo_fill(cr);
    cairo_save(cr);
    // The fill used up the path, so it is built again from the same points to serve as the clip.
    // The speckles and patches below may then spill past the rock's edge and be cut off.
    draw::smoothClosed(cr, outline);
    cairo_clip(cr);
    art::speckles(cr, {base.x - width, base.y - height, base.x + width, base.y}, 400, 5, hex(0x2a3a58), 0.5, random);
    for (int i = 0; i < 30; ++i) {
        const Point at{base.x + random.spread(width * 0.45), base.y - random.uniform(0, height)};
        draw::blob(cr, at, random.uniform(10, 26), random.uniform(8, 18), 0.3, random, 7);
        draw::flat(cr, random.pick(coralColours), 0.85);
    }
    // The clip must be gone before the corals are drawn, as they stick out beyond the rock.
    cairo_restore(cr);
    for (int i = 0; i < 7; ++i) {
        const double t = random.uniform(0.2, 0.95);
        const double side = random.chance(0.5) ? -1 : 1;
        // Follows the left side's taper on both sides and leaves out the random shift, so a coral
        // sits near the edge, not exactly on it.
        const Point at{base.x + side * width / 2 * (1 - t * 0.5), base.y - height * t};
        switch (random.below(3)) {
        case 0: staghorn(cr, at, random.uniform(60, 100), random.pick(coralColours), random); break;
        case 1: seaFan(cr, at, random.uniform(80, 130), random.pick(coralColours), random); break;
        default: anemone(cr, at, random.uniform(40, 60), random.pick(coralColours), random);
        }
    }
}

void manta(cairo_t* cr, Point at, double span) {
    // The outline runs from the head along the right wing, back to the tail and up the left wing.
    // The left half mirrors the right, so a change to one control point needs its twin changed
    // too.
    cairo_move_to(cr, at.x, at.y - span * 0.12);
    cairo_curve_to(cr, at.x + span * 0.2, at.y - span * 0.12, at.x + span * 0.35, at.y - span * 0.05, at.x + span * 0.5, at.y + span * 0.05);
    cairo_curve_to(cr, at.x + span * 0.3, at.y + span * 0.06, at.x + span * 0.15, at.y + span * 0.12, at.x, at.y + span * 0.16);
    cairo_curve_to(cr, at.x - span * 0.15, at.y + span * 0.12, at.x - span * 0.3, at.y + span * 0.06, at.x - span * 0.5, at.y + span * 0.05);
    cairo_curve_to(cr, at.x - span * 0.35, at.y - span * 0.05, at.x - span * 0.2, at.y - span * 0.12, at.x, at.y - span * 0.12);
    cairo_close_path(cr);
    draw::flat(cr, hex(0x1f5a88), 0.7);
    // The tail starts 0.01 span inside the body's rear edge, which leaves no gap between them.
    cairo_move_to(cr, at.x, at.y + span * 0.15);
    cairo_line_to(cr, at.x + span * 0.05, at.y + span * 0.45);
    draw::stroke(cr, hex(0x1f5a88), 2, 0.7);
}

void kelp(cairo_t* cr, Point base, double height, Rgb colour, Prng& random) {
    std::vector<Point> stem;
    for (int k = 0; k <= 12; ++k) {
        const double t = k / 12.0;
        // The sway is multiplied by t, so the root stays at the base and the tip moves most, by at
        // most 30. Using base.x as the phase bends plants at different places differently.
        stem.push_back({base.x + 30 * std::sin(t * 5 + base.x) * t, base.y - height * t});
    }
    draw::smoothOpen(cr, stem);
    draw::stroke(cr, darker(colour, 0.3), 3);
    // Starts at 1 to leave the root bare. Odd points carry a leaf to the right, even ones to the
    // left.
    for (std::size_t k = 1; k < stem.size(); ++k) {
        const double side = k % 2 ? 1 : -1;
        draw::leaf(cr, stem[k], -pi / 2 + side * 0.9 + random.spread(0.2), height * 0.16, height * 0.035);
        draw::shaded(cr, colour, 1, 0.2);
    }
}

void turtle(cairo_t* cr, Point at, double size) {
    // From here to the matching restore, the origin is the middle of the shell and the head points
    // along positive x. The small negative rotation tips the head upwards.
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, -0.15);
    for (const auto& [x, y, a] : {std::tuple{-0.35, -0.35, -2.4}, std::tuple{0.35, -0.38, -0.7},
                                  std::tuple{-0.4, 0.3, 2.5}, std::tuple{0.4, 0.32, 0.7}}) {
        cairo_save(cr);
        // Moves out by 0.2 size along the flipper's own direction. The flipper's root is at -0.2
        // size in its own frame, so the two cancel and the root lands exactly on (x, y) * size.
        cairo_translate(cr, x * size + std::cos(a) * size * 0.2, y * size + std::sin(a) * size * 0.2);
        cairo_rotate(cr, a);
        cairo_move_to(cr, -size * 0.2, -size * 0.06);
        cairo_curve_to(cr, 0, -size * 0.14, size * 0.22, -size * 0.1, size * 0.3, 0);
        cairo_curve_to(cr, size * 0.2, size * 0.06, 0, size * 0.08, -size * 0.2, size * 0.06);
        cairo_close_path(cr);
        // Cairo keeps the current path across a restore, so the flipper can be shaded after its
        // own rotation is undone, in the same frame as the rest of the turtle.
        cairo_restore(cr);
        draw::shaded(cr, hex(0x8ab87a), 1.5);
    }
    draw::ellipse(cr, {size * 0.62, 0}, size * 0.16, size * 0.12);
    draw::shaded(cr, hex(0x9ac88a), 1.5);
    draw::circle(cr, {size * 0.68, -size * 0.03}, size * 0.025);
    draw::flat(cr, hex(0x101010));
    draw::ellipse(cr, {0, 0}, size * 0.5, size * 0.38);
    draw::shaded(cr, hex(0x7a5a2a), 2, 0.2);
    // A local generator with a fixed seed gives the same plates at each call and takes nothing
    // from the scene's sequence.
    Prng plates(7);
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * pi * i / 7;
        draw::blob(cr, {std::cos(a) * size * 0.3, std::sin(a) * size * 0.22}, size * 0.12, size * 0.09, 0.1, plates, 6);
        draw::flat(cr, hex(0xb88a4a), 1, 1.2, hex(0x4a3a1a));
    }
    draw::ellipse(cr, {0, 0}, size * 0.14, size * 0.11);
    draw::flat(cr, hex(0xb88a4a), 1, 1.2, hex(0x4a3a1a));
    cairo_restore(cr);
}

void jellyfish(cairo_t* cr, Point at, double size, Rgb colour, Prng& random) {
    // Tentacles come first so that the bell overlaps their upper ends. They start between -0.4 and
    // 0.38 size, inside the bell's half width of 0.5.
    for (int i = 0; i < 7; ++i) {
        const double x = at.x - size * 0.4 + i * size * 0.13;
        cairo_move_to(cr, x, at.y);
        cairo_curve_to(cr, x + random.spread(15), at.y + size * 0.5, x + random.spread(20), at.y + size, x + random.spread(10),
                       at.y + size * 1.4);
        draw::stroke(cr, lighter(colour, 0.3), 2, 0.6);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x, at.y, size * 0.5, pi, 2 * pi);
    // Returns from the right end of the dome to the left with a sag of about 0.11 size, closing
    // the bell with a rounded underside.
    cairo_curve_to(cr, at.x + size * 0.3, at.y + size * 0.15, at.x - size * 0.3, at.y + size * 0.15, at.x - size * 0.5, at.y);
    cairo_close_path(cr);
    draw::radial(cr, at + Point{0, -size * 0.2}, size * 0.6, {{0, lighter(colour, 0.6), 0.9}, {1, colour, 0.55}});
    cairo_fill(cr);
}

void starfish(cairo_t* cr, Point at, double r, Rgb colour, double angle) {
    draw::star(cr, at, 5, r, r * 0.42, angle);
    draw::shaded(cr, colour, 1.5, 0.2);
    // The corners of this square are about 0.42 r from the centre, matching the star's inner
    // radius, so the dots keep to the middle whatever the angle.
    art::dots(cr, {at.x - r * 0.3, at.y - r * 0.3, at.x + r * 0.3, at.y + r * 0.3}, r * 0.25, r * 0.05, lighter(colour, 0.5), 0.8);
}

void shell(cairo_t* cr, Point at, double r, Rgb colour) {
    cairo_move_to(cr, at.x, at.y + r * 0.2);
    for (int i = 0; i <= 8; ++i) {
        const double a = pi + pi * i / 8;
        // Odd rim points are pulled in to 0.92 r, which gives the scalloped edge. The ribs below
        // stop at 0.9 r and so stay inside it.
        cairo_line_to(cr, at.x + std::cos(a) * r, at.y + std::sin(a) * r * (i % 2 ? 0.92 : 1));
    }
    cairo_close_path(cr);
    draw::shaded(cr, colour, 1.2);
    for (int i = 1; i < 8; ++i) {
        const double a = pi + pi * i / 8;
        cairo_move_to(cr, at.x, at.y + r * 0.2);
        cairo_line_to(cr, at.x + std::cos(a) * r * 0.9, at.y + std::sin(a) * r * 0.9);
    }
    draw::stroke(cr, darker(colour, 0.3), 1);
}

void fishSchool(cairo_t* cr, Point centre, int count, double length, Rgb body, Prng& random) {
    for (int i = 0; i < count; ++i) {
        // The distance is drawn evenly, not by area, so fish crowd towards the centre. For length
        // 26 the school reaches about 166 sideways and 62 up or down.
        const double a = random.uniform(0, 2 * pi), d = random.uniform(0, 1) * length * 4;
        art::fish(cr, centre + Point{std::cos(a) * d * 1.6, std::sin(a) * d * 0.6}, length * random.uniform(0.85, 1.1), true,
                  body, lighter(body, 0.3), darker(body, 0.2), -0.1);
    }
}

// Holds no state: paint() takes its variety from the generator it is given, and the helpers above
// do the drawing on the canvas's cairo context. Layers go from back to front, so moving a call
// changes what hides what.
class ReefScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0x7265'6566; }

    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        water(cr, random);
        // The temporary palette lives until the whole jellyfish call has ended, so the picked
        // colour stays valid while it is used.
        for (int i = 0; i < 5; ++i) jellyfish(cr, {random.uniform(100, W - 100), random.uniform(120, 420)}, random.uniform(50, 90),
                                              random.pick(std::vector<Rgb>{hex(0xf7b2d9), hex(0xc9b6ff), hex(0xb2f0ff)}), random);
        manta(cr, {760, 200}, 300);
        fishSchool(cr, {1100, 330}, 26, 26, hex(0xc0d8e8), random);
        fishSchool(cr, {300, 560}, 18, 22, hex(0xffd23f), random);
        fishSchool(cr, {800, 480}, 14, 20, hex(0x7ad7f0), random);
        sand(cr, random);
        reefPillar(cr, {110, seabed + 60}, 300, 560, random);
        reefPillar(cr, {1420, seabed + 60}, 280, 480, random);
        turtle(cr, {560, 330}, 200);
        // Planted before the rocks and corals, which can then cover the roots.
        for (int i = 0; i < 10; ++i) kelp(cr, {random.uniform(0, W), seabed + random.uniform(0, 40)}, random.uniform(280, 460),
                                          mix(hex(0x5a9a3a), hex(0x8aa83a), random.uniform()), random);
        for (int i = 0; i < 9; ++i) {
            art::rock(cr, {random.uniform(0, W), seabed + random.uniform(10, 80)}, random.uniform(120, 240), random.uniform(60, 120),
                      mix(hex(0x6a7a8a), hex(0x8a8a9a), random.uniform()), random);
        }
        for (int i = 0; i < 22; ++i) {
            const Point base{random.uniform(0, W), random.uniform(seabed + 10, H - 40)};
            const Rgb colour = random.pick(coralColours);
            // Fakes perspective: lower on the picture means nearer and larger. A base at y = 870
            // gives 95, one at 960 gives 140. The factors below fit this to each helper;
            // brainCoral takes a radius, so 0.45 makes it 0.9 size wide.
            const double size = 90 + (base.y - seabed) * 0.5;
            switch (random.below(5)) {
            case 0: staghorn(cr, base, size * 1.3, colour, random); break;
            case 1: brainCoral(cr, base, size * 0.45, colour, random); break;
            case 2: seaFan(cr, base, size * 1.4, colour, random); break;
            case 3: sponges(cr, base, size, colour, random); break;
            default: anemone(cr, base, size * 0.9, colour, random);
            }
        }
        for (int i = 0; i < 10; ++i) {
            starfish(cr, {random.uniform(0, W), random.uniform(seabed + 80, H - 10)}, random.uniform(18, 30),
                     random.pick(std::vector<Rgb>{hex(0xff7f50), hex(0xe63946), hex(0xffb703)}), random.uniform(0, pi));
            shell(cr, {random.uniform(0, W), random.uniform(seabed + 80, H - 10)}, random.uniform(12, 22),
                  random.pick(std::vector<Rgb>{hex(0xf6e3d4), hex(0xf4c2c2), hex(0xe9d8a6)}));
        }
        // Each entry is body, fins, stripes, in the order in which the loop below unpacks it.
        const std::vector<std::tuple<Rgb, Rgb, Rgb>> fishLooks{
            {hex(0xff8c1a), hex(0xffffff), hex(0xffffff)}, {hex(0x2a6fdb), hex(0xffd23f), hex(0x1a1a40)},
            {hex(0xffd23f), hex(0x2a6fdb), hex(0x2a6fdb)}, {hex(0xe63946), hex(0xffb3c1), hex(0xffffff)},
            {hex(0x8e44ad), hex(0xf1c40f), hex(0xf1c40f)}, {hex(0x1abc9c), hex(0xf39c12), hex(0x16a085)}};
        for (int i = 0; i < 34; ++i) {
            const auto& [body, fins, stripes] = random.pick(fishLooks);
            // The range goes below the sand line, so some fish swim in front of the corals and
            // sand painted earlier.
            art::fish(cr, {random.uniform(40, W - 40), random.uniform(150, 1100)}, random.uniform(50, 110), random.chance(0.5),
                      body, fins, stripes, random.spread(0.2));
        }
        for (int i = 0; i < 600; ++i) {  // drifting plankton
            draw::circle(cr, {random.uniform(0, W), random.uniform(0, seabed)}, random.uniform(0.8, 2.2));
            draw::flat(cr, hex(0xeaffff), random.uniform(0.2, 0.6));
        }
        for (int i = 0; i < 12; ++i) {  // columns of rising bubbles
            Point at{random.uniform(0, W), random.uniform(500, 1000)};
            for (int k = 0; k < 9; ++k) {
                art::bubble(cr, at, random.uniform(3, 10), 0.8);
                // Each bubble is 25 to 50 above the last. Eight steps separate the first from the
                // ninth, so a column starting at y = 500 ends between 300 and 100, still within
                // the picture.
                at = at + Point{random.spread(12), -random.uniform(25, 50)};
            }
        }
    }

    std::vector<PropRegion> propRegions() const override {
        // One region covers the water from the surface to the mean sand line. Its painter captures
        // nothing and draws on the generator passed to it, choosing evenly between a cluster of
        // four bubbles and a single fish scaled to the radius.
        return {{{0, 0, W, seabed}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                     if (random.chance(0.5)) {
                         for (int i = 0; i < 4; ++i) {
                             art::bubble(cr, at + Point{random.spread(radius * 0.6), random.spread(radius * 0.6)},
                                         radius * random.uniform(0.3, 0.6), 1);
                         }
                     } else {
                         art::fish(cr, at, radius * 2.4, random.chance(0.5), hex(0xffd23f), hex(0x2a6fdb), hex(0x2a6fdb),
                                   random.spread(0.3));
                     }
                 }}};
    }
};

}  // namespace

// ReefScene is in the unnamed namespace, so other source files can't name it and get it through
// this function as a Scene they own.
std::unique_ptr<Scene> makeReefScene() { return std::make_unique<ReefScene>(); }
