// A fishing harbour at sunset: a hillside town of painted houses, a striped lighthouse on the
// rocks, sailboats on a glowing sea, and a wooden pier crowded with crates, barrels, nets and pots.
#include <cmath>
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Paints a complete waterside picture with cairo, from the sky down to the nearest boat, and
// offers callbacks for adding birds and buoys to it. Later shapes simply cover earlier ones, so
// paint() relies on its order: the sea hides the feet of the hillside and the lighthouse rocks,
// and the pier hides whatever floats behind it. Positions are mostly fixed numbers that agree
// between functions, such as the sun and its glitter on the water, so related values have to be
// changed together. All scatter comes from the one Prng handed from call to call.
constexpr double pi = std::numbers::pi;
constexpr double W = levelPictureWidth, H = levelPictureHeight;
constexpr double horizon = 560;

// paint() also picks sailboat hulls from this list, so a colour added for the houses turns up on
// the boats too.
const std::vector<Rgb> facades{hex(0xe07a5f), hex(0xf2cc8f), hex(0x81b29a), hex(0xf4a6a6), hex(0xf6eee0),
                               hex(0x7fb7d6), hex(0xe9c46a), hex(0xd98e73)};

void sky(cairo_t* cr, Prng& random) {
    // The gradient only becomes the source here; the rectangle and the fill that follow put it on
    // the picture. The same three steps recur for the hillside, the beam and the sea.
    draw::linear(cr, {0, 0}, {0, horizon}, {{0, hex(0x2e3d72)}, {0.42, hex(0x9c5a8e)}, {0.75, hex(0xf08e6a)},
                                           {1, hex(0xffd9a0)}});
    draw::rect(cr, 0, 0, W, horizon);
    cairo_fill(cr);
    for (int i = 0; i < 90; ++i) {
        art::sparkle(cr, {random.uniform(0, W), random.uniform(0, 160)}, random.uniform(1.5, 4), hex(0xffffff),
                     random.uniform(0.3, 0.8));
    }
    // With radius 58 the disc ends at 558, just above the horizon at 560. sea() repeats x = 1060
    // for the reflected light, so move both together.
    art::sun(cr, {1060, 500}, 58, hex(0xffe6a8), hex(0xffb070));
    for (int i = 0; i < 16; ++i) {
        const double y = random.uniform(150, 470);
        const double x = random.uniform(-100, W);
        const double w = random.uniform(160, 420), h = random.uniform(10, 26);
        const double t = y / horizon;
        const Rgb lit = mix(hex(0xf7b2a0), hex(0xffd7a0), t);
        // Each cloud is three ellipses, every one smaller, further right and higher than the last.
        // They form a single path, so one gradient runs across the whole cloud.
        for (int k = 0; k < 3; ++k) {
            draw::ellipse(cr, {x + k * w * 0.3, y - k * h * 0.3}, w * (0.5 - k * 0.1), h * (1 - k * 0.15));
        }
        // With the even-odd rule the overlaps between the ellipses could turn into holes; the
        // winding rule fills them as one shape.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // The bright end is at the bottom, as if the low sun lit the clouds from beneath.
        draw::linear(cr, {0, y - h}, {0, y + h}, {{0, darker(mix(lit, hex(0x9c5a8e), 0.5), 0.05)}, {1, lit}});
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        art::bird(cr, {random.uniform(100, W - 100), random.uniform(80, 420)}, random.uniform(16, 30), hex(0x3a2f48));
    }
}

// x is the left wall and base the ground line; the roof adds another 0.35 w above h and overhangs
// 3 on each side.
void townHouse(cairo_t* cr, double x, double base, double w, double h, Rgb wall, Prng& random) {
    draw::rect(cr, x, base - h, w, h);
    draw::shaded(cr, wall, 1.2, 0.12);
    draw::polygon(cr, {{x - 3, base - h}, {x + w / 2, base - h - w * 0.35}, {x + w + 3, base - h}});
    draw::shaded(cr, random.chance(0.7) ? hex(0xb5523b) : hex(0x6d5a7a), 1.2);
    // The limits keep whole windows inside the wall. A house 28 wide and 28 high gets one row of
    // two, while one 44 wide and 48 high gets two rows of three.
    for (double wy = base - h + 7; wy < base - 10; wy += 16) {
        for (double wx = x + 5; wx < x + w - 8; wx += 13) {
            const bool lit = random.chance(0.3);
            draw::rect(cr, wx, wy, 6, 8);
            draw::flat(cr, lit ? hex(0xffd98a) : darker(wall, 0.45));
        }
    }
}

void town(cairo_t* cr, Prng& random) {
    art::hills(cr, W, 505, horizon + 5, 28, 380, hex(0x8a5f8c), hex(0x7a5180), Noise(21));
    cairo_move_to(cr, 0, 330);
    cairo_curve_to(cr, 250, 330, 450, 420, 720, horizon + 2);
    cairo_line_to(cr, 0, horizon + 2);
    cairo_close_path(cr);
    draw::linear(cr, {0, 330}, {0, horizon}, {{0, hex(0x6f7f5a)}, {1, hex(0x55664a)}});
    cairo_fill(cr);
    // rows of houses climbing the hill, back to front
    for (double base = 390; base <= horizon + 4; base += 28) {
        // Limits the row to the hillside, whose edge curves from (0, 330) down to x = 720 at the
        // horizon. The square root roughly follows that curve: base 390 gives 368 - 20 = 348, and
        // the last row, 558, gives about 697. base has to stay above 330 or the root has no real
        // value.
        const double right = 720 * std::sqrt((base - 330) / (horizon - 330)) - 20;
        for (double x = -10 + random.uniform(0, 20); x < right; x += random.uniform(34, 52)) {
            if (random.chance(0.15)) {
                art::roundTree(cr, {x + 14, base}, random.uniform(40, 60), hex(0x4d6e3f), hex(0x5a4030), random);
                // The loop's own increment still runs after continue, so a tree takes up a plot
                // just as a house does.
                continue;
            }
            townHouse(cr, x, base, random.uniform(28, 44), random.uniform(28, 48), random.pick(facades), random);
        }
    }
    // church tower
    draw::rect(cr, 250, 300, 44, 110);
    draw::shaded(cr, hex(0xf6eee0), 1.5, 0.12);
    // The dome is centred on the top edge of the tower and covers its first 30 units, so the
    // opening, which begins 25 down, has to be drawn after it.
    draw::ellipse(cr, {272, 300}, 26, 30);
    draw::shaded(cr, hex(0x4f8fa8), 1.5);
    draw::rect(cr, 262, 325, 20, 30);
    draw::flat(cr, hex(0x4a3b4f));
}

void lighthouse(cairo_t* cr, Prng& random) {
    // rocks
    for (int i = 0; i < 9; ++i) {
        art::rock(cr, {1270 + i * 32 + random.spread(10), 600 + random.spread(8)}, random.uniform(70, 120),
                  random.uniform(40, 90), mix(hex(0x6b5a6e), hex(0x8c7a7a), random.uniform()), random);
    }
    const double base = 560, top = 330, x = 1400;
    // light beam
    draw::polygon(cr, {{x, top - 22}, {W + 200, top - 120}, {W + 200, top + 60}});
    // The beam fades to nothing at the right edge of the picture, although its polygon runs 200
    // further. It is painted before the tower, which then covers its narrow end.
    draw::linear(cr, {x, 0}, {W, 0}, {{0, hex(0xfff3c0), 0.5}, {1, hex(0xfff3c0), 0}});
    cairo_fill(cr);
    const int bands = 5;
    for (int i = 0; i < bands; ++i) {
        // Each band ends where the next begins, in height and in width, so the stack reads as one
        // tapering tower. The first runs from 560 up to 514 while its half-width goes from 40 to
        // 37.2; the last ends at 330 and 26.
        const double y0 = base - (base - top) * i / bands, y1 = base - (base - top) * (i + 1) / bands;
        const double w0 = 40 - 14.0 * i / bands, w1 = 40 - 14.0 * (i + 1) / bands;
        draw::polygon(cr, {{x - w0, y0}, {x - w1, y1}, {x + w1, y1}, {x + w0, y0}});
        // Even bands are red, and with an odd count of five both the foot and the top are red.
        draw::shaded(cr, i % 2 ? hex(0xf5efe6) : hex(0xd64541), 1.5, 0.15);
    }
    draw::rect(cr, x - 36, top - 6, 72, 10);
    draw::shaded(cr, hex(0x333844), 1.5);
    art::glow(cr, {x, top - 24}, 80, hex(0xffe9a0), 0.8);
    draw::rect(cr, x - 18, top - 40, 36, 34);
    draw::flat(cr, hex(0xfff4c4), 1, 2, hex(0x333844));
    draw::polygon(cr, {{x - 24, top - 40}, {x, top - 66}, {x + 24, top - 40}});
    draw::shaded(cr, hex(0xd64541), 1.5);
}

void sea(cairo_t* cr, Prng& random) {
    draw::linear(cr, {0, horizon}, {0, H}, {{0, hex(0xf6b488)}, {0.25, hex(0xb07190)}, {0.6, hex(0x4f5d92)},
                                          {1, hex(0x25325e)}});
    draw::rect(cr, 0, horizon, W, H - horizon);
    cairo_fill(cr);
    for (int i = 0; i < 2600; ++i) {
        // Raising a 0 to 1 value to the power 1.4 pushes it towards 0 (0.5 becomes about 0.38), so
        // the waves crowd near the horizon.
        const double y = horizon + std::pow(random.uniform(), 1.4) * (H - horizon);
        const double depth = (y - horizon) / (H - horizon);
        const double x = random.uniform(-20, W);
        // Waves grow as they come nearer: about 8 long and 1 thick at the horizon, 33 to 68 long
        // and 3 thick at the bottom edge.
        const double len = 8 + depth * 50 * random.uniform(0.5, 1.2);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 2 - depth * 3, x + len * 0.7, y - 2 - depth * 3, x + len, y);
        const bool light = random.chance(0.5);
        draw::stroke(cr, light ? hex(0xffd0b0) : hex(0x1e2850), 1 + depth * 2, light ? 0.35 : 0.3);
    }
    // the sun's glitter path
    for (int i = 0; i < 260; ++i) {
        const double y = horizon + std::pow(random.uniform(), 1.6) * 420;
        // The glitter widens from 30 at the horizon to 240 at its lowest point, 420 further down.
        // Multiplying by a second random value below draws the glints in towards the middle.
        const double spread = 30 + (y - horizon) * 0.5;
        const double x = 1060 + random.spread(spread) * random.uniform();
        cairo_move_to(cr, x, y);
        cairo_rel_line_to(cr, random.uniform(8, 28), 0);
        draw::stroke(cr, hex(0xffe9b8), random.uniform(1.5, 3.5), random.uniform(0.4, 0.9));
    }
}

// water is the point on the waterline below the mast, and every part scales with size. The boat is
// drawn twice, first as a faint upside-down reflection and then upright over it.
void sailboat(cairo_t* cr, Point water, double size, Rgb hull, Rgb sail, bool stripedSail, Prng& random) {
    // The lambda takes nothing from random, so both calls give the same boat and the reflection
    // matches. A random draw in here would make them differ.
    const auto drawBoat = [&]() {
        draw::polygon(cr, {{water.x - size * 0.55, water.y - size * 0.18}, {water.x + size * 0.6, water.y - size * 0.18},
                           {water.x + size * 0.42, water.y}, {water.x - size * 0.4, water.y}});
        draw::shaded(cr, hull, 1.5);
        draw::rect(cr, water.x - size * 0.5, water.y - size * 0.15, size * 1.05, size * 0.04);
        draw::flat(cr, hex(0xf5efe6));
        cairo_move_to(cr, water.x, water.y - size * 0.18);
        cairo_line_to(cr, water.x, water.y - size * 1.25);
        draw::stroke(cr, hex(0x4a3b30), std::max(1.5, size * 0.03));
        draw::polygon(cr, {{water.x + 4, water.y - size * 1.2}, {water.x + 4, water.y - size * 0.26},
                           {water.x + size * 0.55, water.y - size * 0.26}});
        draw::shaded(cr, sail, 1.2, 0.1);
        draw::polygon(cr, {{water.x - 4, water.y - size * 1.05}, {water.x - 4, water.y - size * 0.3},
                           {water.x - size * 0.42, water.y - size * 0.3}});
        draw::shaded(cr, stripedSail ? hex(0xd64541) : lighter(sail, 0.1), 1.2, 0.1);
        if (stripedSail) {
            for (int k = 1; k < 4; ++k) {
                const double y = water.y - size * (0.3 + 0.19 * k);
                cairo_move_to(cr, water.x + 4, y);
                // Ends each stripe on the sail's sloping edge. For size 100 the sail is 55 wide at
                // the foot and 94 high; stripe k = 1 lies 23 above the foot, so its length is 55 *
                // (1 - 23 / 94), about 41.5.
                cairo_line_to(cr, water.x + 4 + size * 0.55 * (1 - (water.y - size * 0.26 - y) / (size * 0.94)), y);
                draw::stroke(cr, hex(0xd64541), size * 0.05);
            }
        }
    };
    // The group collects the whole mirrored boat before it is faded. Drawing each part at 30
    // percent would let the hull, mast and sails show through one another.
    cairo_push_group(cr);
    cairo_save(cr);
    // Together with the flip below this maps y to 2 * water.y - y, so the waterline stays in
    // place: with water.y = 700, a masthead at 575 lands at 825.
    cairo_translate(cr, 0, 2 * water.y);
    cairo_scale(cr, 1, -1);
    drawBoat();
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    // The ripples break up the reflection and come before the upright boat, so they never cross
    // it.
    for (int i = 0; i < 12; ++i) {
        const double y = water.y + 3 + i * size * 0.1;
        cairo_move_to(cr, water.x - size * 0.6 + random.spread(10), y);
        cairo_rel_line_to(cr, size * 1.2, 0);
        draw::stroke(cr, hex(0x5a6298), 2, 0.5);
    }
    drawBoat();
}

void fishingBoat(cairo_t* cr, Point water, Prng& random) {
    draw::groundShadow(cr, water + Point{0, 10}, 260, 22, 0.3);
    cairo_move_to(cr, water.x - 250, water.y - 90);
    cairo_line_to(cr, water.x + 260, water.y - 110);
    cairo_curve_to(cr, water.x + 230, water.y - 30, water.x + 170, water.y, water.x + 100, water.y);
    cairo_line_to(cr, water.x - 200, water.y);
    cairo_curve_to(cr, water.x - 230, water.y - 30, water.x - 245, water.y - 60, water.x - 250, water.y - 90);
    cairo_close_path(cr);
    draw::shaded(cr, hex(0x2f6f8f), 2.5);
    cairo_move_to(cr, water.x - 250, water.y - 90);
    cairo_line_to(cr, water.x + 260, water.y - 110);
    draw::stroke(cr, hex(0xf2e8d8), 10);
    cairo_move_to(cr, water.x - 228, water.y - 45);
    cairo_line_to(cr, water.x + 215, water.y - 55);
    draw::stroke(cr, hex(0xd64541), 8);
    // cabin
    draw::rect(cr, water.x - 60, water.y - 200, 130, 105);
    draw::shaded(cr, hex(0xf3ead8), 2);
    draw::rect(cr, water.x - 70, water.y - 212, 150, 16);
    draw::shaded(cr, hex(0xd64541), 2);
    for (int i = 0; i < 2; ++i) {
        draw::roundedRect(cr, water.x - 45 + i * 60, water.y - 180, 40, 32, 6);
        draw::flat(cr, hex(0xffd98a), 1, 2, hex(0x5b4636));
    }
    // mast, rigging, flags
    cairo_move_to(cr, water.x - 130, water.y - 95);
    cairo_line_to(cr, water.x - 130, water.y - 360);
    draw::stroke(cr, hex(0x5b4636), 6);
    // The two stays end 228 either side of the boat's centre (240 * 0.95). The bunting below ends
    // at +228 as well, so it hangs along the right-hand stay.
    for (double x : {-240.0, 240.0}) {
        cairo_move_to(cr, water.x - 130, water.y - 355);
        cairo_line_to(cr, water.x + x * 0.95, water.y - 100);
        draw::stroke(cr, hex(0x3a2f28), 1.5);
    }
    art::bunting(cr, {water.x - 130, water.y - 350}, {water.x + 228, water.y - 106}, 30, 16,
                 {hex(0xf2cc8f), hex(0xd64541), hex(0x81b29a), hex(0x3d5a80)});
    // lifebuoy
    draw::circle(cr, {water.x + 130, water.y - 150}, 26);
    draw::circle(cr, {water.x + 130, water.y - 150}, 13);
    // Both circles are in one path, and the even-odd rule leaves the inner one open, which makes a
    // ring. The rule persists on the context, so it is set back right after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    draw::shaded(cr, hex(0xf4f0e8), 1.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int k = 0; k < 4; ++k) {
        cairo_new_sub_path(cr);
        // Radius 19.5 is the middle of a ring from 13 to 26, and the stroke is 13 wide, so each
        // eighth-turn arc covers its full thickness. The new sub-path keeps the arcs from being
        // joined by lines.
        cairo_arc(cr, water.x + 130, water.y - 150, 19.5, k * pi / 2, k * pi / 2 + pi / 4);
        draw::stroke(cr, hex(0xd64541), 13);
    }
    // nets piled on the deck
    draw::blob(cr, {water.x + 170, water.y - 118}, 60, 22, 0.2, random, 9);
    draw::shaded(cr, hex(0x8a9a6a), 1.5);
    cairo_save(cr);
    // The clip uses zero roughness; a second rough blob would take new random numbers and not
    // match the pile just drawn.
    draw::blob(cr, {water.x + 170, water.y - 118}, 60, 22, 0.0, random, 9);
    cairo_clip(cr);
    art::stripes(cr, {water.x + 100, water.y - 150, water.x + 240, water.y - 90}, 2, 0.8, hex(0x4a5a3a), 0.6);
    art::stripes(cr, {water.x + 100, water.y - 150, water.x + 240, water.y - 90}, 2, -0.8, hex(0x4a5a3a), 0.6);
    cairo_restore(cr);
}

void crate(cairo_t* cr, double x, double y, double s, Prng& random) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, s, s);
    cairo_clip(cr);
    art::planks(cr, {x, y, x + s, y + s}, s / 4, false, hex(0xb98a56), random);
    cairo_restore(cr);
    cairo_move_to(cr, x + 4, y + 4);
    cairo_line_to(cr, x + s - 4, y + s - 4);
    draw::stroke(cr, hex(0x7a5535), 6);
    // The frame comes last and outside the clip, so its full width covers the cut ends of the
    // planks.
    draw::rect(cr, x, y, s, s);
    draw::stroke(cr, hex(0x5a3c25), 3);
}

// base is the middle of the foot. The ends are 0.42 w either side and the curved staves swell to
// about 0.54 w halfway up: 29 and 38 for a barrel 70 wide.
void barrel(cairo_t* cr, Point base, double w, double h) {
    draw::groundShadow(cr, base, w * 0.7, 8);
    cairo_move_to(cr, base.x - w * 0.42, base.y);
    cairo_curve_to(cr, base.x - w * 0.58, base.y - h * 0.35, base.x - w * 0.58, base.y - h * 0.65, base.x - w * 0.42, base.y - h);
    cairo_line_to(cr, base.x + w * 0.42, base.y - h);
    cairo_curve_to(cr, base.x + w * 0.58, base.y - h * 0.65, base.x + w * 0.58, base.y - h * 0.35, base.x + w * 0.42, base.y);
    cairo_close_path(cr);
    draw::linear(cr, {base.x - w / 2, 0}, {base.x + w / 2, 0},
                 {{0, hex(0x6e4526)}, {0.35, hex(0xb97a45)}, {1, hex(0x5a381f)}});
    // Keeps the path so the outline can be stroked without building it again.
    cairo_fill_preserve(cr);
    draw::stroke(cr, hex(0x3e2614), 2);
    for (double t : {0.15, 0.4, 0.6, 0.85}) {
        cairo_move_to(cr, base.x - w * 0.52, base.y - h * t);
        cairo_line_to(cr, base.x + w * 0.52, base.y - h * t);
        draw::stroke(cr, hex(0x55585e), 5);
    }
    draw::ellipse(cr, {base.x, base.y - h}, w * 0.42, w * 0.1);
    draw::flat(cr, hex(0x8a5a32), 1, 2, hex(0x3e2614));
}

void ropeCoil(cairo_t* cr, Point centre, double r) {
    // Rings shrink by 6 from the outside in, so r = 40 gives six, from 40 down to 10. The light
    // stroke over a wider dark one leaves a thin dark line on both sides that separates the turns.
    for (double k = r; k > 4; k -= 6) {
        draw::ellipse(cr, centre, k, k * 0.45);
        draw::stroke(cr, hex(0x7a5a3a), 6);
        draw::ellipse(cr, centre, k, k * 0.45);
        draw::stroke(cr, hex(0xcfa56a), 3.5);
    }
}

void lobsterPot(cairo_t* cr, Point base, double w, double h) {
    cairo_move_to(cr, base.x - w / 2, base.y);
    cairo_line_to(cr, base.x - w / 2, base.y - h * 0.55);
    cairo_curve_to(cr, base.x - w / 2, base.y - h * 1.1, base.x + w / 2, base.y - h * 1.1, base.x + w / 2, base.y - h * 0.55);
    cairo_line_to(cr, base.x + w / 2, base.y);
    cairo_close_path(cr);
    // At 35 percent opacity the deck shows through. The fill uses up the path, which is why the
    // same arch is built again as the clip for the mesh.
    draw::flat(cr, hex(0x4a6a7a), 0.35);
    cairo_save(cr);
    cairo_move_to(cr, base.x - w / 2, base.y);
    cairo_line_to(cr, base.x - w / 2, base.y - h * 0.55);
    cairo_curve_to(cr, base.x - w / 2, base.y - h * 1.1, base.x + w / 2, base.y - h * 1.1, base.x + w / 2, base.y - h * 0.55);
    cairo_line_to(cr, base.x + w / 2, base.y);
    cairo_close_path(cr);
    cairo_clip(cr);
    // All the mesh lines go into one path and are stroked once. They run the full width and
    // height, and the clip trims them to the arch, which peaks at about 0.96 h.
    for (double x = base.x - w / 2; x <= base.x + w / 2; x += 9) {
        cairo_move_to(cr, x, base.y);
        cairo_line_to(cr, x, base.y - h);
    }
    for (double y = base.y; y >= base.y - h; y -= 9) {
        cairo_move_to(cr, base.x - w / 2, y);
        cairo_line_to(cr, base.x + w / 2, y);
    }
    draw::stroke(cr, hex(0x2f3e48), 1.4);
    cairo_restore(cr);
    draw::rect(cr, base.x - w / 2 - 3, base.y - 8, w + 6, 8);
    draw::shaded(cr, hex(0x8a6a4a), 1.5);
}

// The point is the middle of the float, not its foot. The white band is a plain rectangle that the
// clip rounds off at the sides.
void buoy(cairo_t* cr, Point base, double r) {
    draw::ellipse(cr, base, r, r * 1.15);
    draw::shaded(cr, hex(0xe85d3f), 1.5, 0.25);
    cairo_save(cr);
    draw::ellipse(cr, base, r, r * 1.15);
    cairo_clip(cr);
    draw::rect(cr, base.x - r, base.y - r * 0.2, 2 * r, r * 0.4);
    draw::flat(cr, hex(0xf6eee0));
    cairo_restore(cr);
}

void pier(cairo_t* cr, Prng& random) {
    // posts under the front edge, then the deck in perspective
    for (double x = 20; x < 900; x += 70) {
        draw::rect(cr, x, 1000, 26, 220);
        draw::linear(cr, {x, 0}, {x + 26, 0}, {{0, hex(0x4a3322)}, {0.4, hex(0x7a5838)}, {1, hex(0x3a2818)}});
        cairo_fill(cr);
    }
    cairo_save(cr);
    // The deck is a slanted shape, so it serves as a clip for planks laid over a larger box; it
    // also hides the tops of the posts drawn before it.
    draw::polygon(cr, {{0, 920}, {760, 960}, {900, 1010}, {900, 1050}, {0, 1050}});
    cairo_clip(cr);
    art::planks(cr, {0, 900, 900, 1060}, 30, true, hex(0xa8825a), random);
    cairo_restore(cr);
    draw::polygon(cr, {{0, 1050}, {900, 1050}, {900, 1068}, {0, 1068}});
    draw::shaded(cr, hex(0x6a4a30), 1.5);
    // These mooring posts rise from the front beam to y = 880. The rope below links the first
    // three, and the gull sits on the fourth.
    for (double x : {30.0, 330.0, 620.0, 880.0}) {
        draw::rect(cr, x - 12, 880, 24, 190);
        draw::shaded(cr, hex(0x6f5034), 1.5);
        draw::ellipse(cr, {x, 880}, 12, 5);
        draw::flat(cr, hex(0x8a6a48));
    }
    cairo_move_to(cr, 30, 900);
    // Both control points are 40 below the ends, and the curve covers three quarters of that, so
    // each span sags by 30.
    cairo_curve_to(cr, 150, 940, 220, 940, 330, 900);
    cairo_curve_to(cr, 450, 940, 520, 940, 620, 900);
    draw::stroke(cr, hex(0xcfa56a), 5);
    crate(cr, 90, 930, 80, random);
    crate(cr, 170, 945, 70, random);
    // Its lower edge is 860 + 70 = 930, the top of the first crate, so it rests there and has to
    // be drawn after the lower two.
    crate(cr, 118, 860, 70, random);
    barrel(cr, {300, 1030}, 70, 100);
    barrel(cr, {370, 1040}, 64, 92);
    ropeCoil(cr, {480, 1020}, 40);
    lobsterPot(cr, {580, 1040}, 90, 70);
    lobsterPot(cr, {690, 1040}, 80, 60);
    buoy(cr, {770, 1020}, 20);
    buoy(cr, {810, 1030}, 16);
    // lamp post
    draw::rect(cr, 232, 700, 10, 290);
    draw::shaded(cr, hex(0x2f3440), 1);
    art::glow(cr, {237, 690}, 90, hex(0xffd98a), 0.6);
    draw::roundedRect(cr, 222, 672, 30, 34, 5);
    draw::flat(cr, hex(0xfff0b8), 1, 2, hex(0x2f3440));
    draw::polygon(cr, {{216, 674}, {237, 656}, {258, 674}});
    draw::flat(cr, hex(0x2f3440));
    // a gull resting on a post
    const Point gull{880, 866};
    draw::ellipse(cr, gull, 26, 14);
    draw::shaded(cr, hex(0xf4f4f4), 1.5);
    draw::polygon(cr, {gull + Point{-8, -6}, gull + Point{-38, 2}, gull + Point{-6, 8}});
    draw::shaded(cr, hex(0x8a94a6), 1.2);
    draw::circle(cr, gull + Point{22, -14}, 11);
    draw::shaded(cr, hex(0xfafafa), 1.2);
    draw::polygon(cr, {gull + Point{31, -16}, gull + Point{46, -12}, gull + Point{31, -10}});
    draw::flat(cr, hex(0xf2b632));
    draw::circle(cr, gull + Point{25, -17}, 2);
    draw::flat(cr, hex(0x202020));
}

void rowingBoat(cairo_t* cr, Point water, double size, Rgb hull) {
    draw::groundShadow(cr, water + Point{0, 6}, size * 0.8, size * 0.08, 0.3);
    cairo_move_to(cr, water.x - size * 0.6, water.y - size * 0.2);
    cairo_line_to(cr, water.x + size * 0.6, water.y - size * 0.24);
    cairo_curve_to(cr, water.x + size * 0.5, water.y, water.x + size * 0.3, water.y + size * 0.04, water.x, water.y + size * 0.04);
    cairo_curve_to(cr, water.x - size * 0.35, water.y + size * 0.04, water.x - size * 0.55, water.y, water.x - size * 0.6, water.y - size * 0.2);
    cairo_close_path(cr);
    draw::shaded(cr, hull, 2);
    // The top edge of the hull is traced again because only this line gets the pale rim, not the
    // whole outline.
    cairo_move_to(cr, water.x - size * 0.6, water.y - size * 0.2);
    cairo_line_to(cr, water.x + size * 0.6, water.y - size * 0.24);
    draw::stroke(cr, hex(0xf5efe6), size * 0.05);
    // One pass per side mirrors the oar across the boat's centre; the blade is set just past the
    // end of the shaft.
    for (double side : {-1.0, 1.0}) {  // oars resting across the gunwale
        cairo_move_to(cr, water.x + side * size * 0.1, water.y - size * 0.3);
        cairo_line_to(cr, water.x + side * size * 0.55, water.y + size * 0.12);
        draw::stroke(cr, hex(0xc8a06a), size * 0.035);
        draw::ellipse(cr, {water.x + side * size * 0.58, water.y + size * 0.14}, size * 0.08, size * 0.03);
        draw::flat(cr, hex(0xc8a06a), 1, 1, hex(0x7a5535));
    }
}

void floatingGull(cairo_t* cr, Point at, double size) {
    draw::ellipse(cr, at, size, size * 0.45);
    draw::shaded(cr, hex(0xf4f4f4), 1.2);
    draw::polygon(cr, {at + Point{-size * 0.3, -size * 0.2}, at + Point{-size * 1.2, -size * 0.05}, at + Point{-size * 0.2, size * 0.2}});
    draw::shaded(cr, hex(0x8a94a6), 1);
    draw::circle(cr, at + Point{size * 0.8, -size * 0.5}, size * 0.38);
    draw::shaded(cr, hex(0xfafafa), 1);
    draw::polygon(cr, {at + Point{size * 1.1, -size * 0.55}, at + Point{size * 1.6, -size * 0.45}, at + Point{size * 1.1, -size * 0.38}});
    draw::flat(cr, hex(0xf2b632));
    // A pale line across the lowest part of the body reads as the water surface, so the bird seems
    // to float.
    cairo_move_to(cr, at.x - size * 1.2, at.y + size * 0.4);
    cairo_rel_line_to(cr, size * 2.6, 0);
    draw::stroke(cr, hex(0xffd0b0), 1.5, 0.6);
}

class HarbourScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0x6861'7262'6f72; }

    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        sky(cr, random);
        lighthouse(cr, random);
        town(cr, random);
        sea(cr, random);
        for (int i = 0; i < 7; ++i) {
            const double y = random.uniform(590, 760);
            // Size grows with the distance below the horizon, whose value 560 is written out here:
            // 53.5 at y = 590 and 130 at y = 760.
            const double size = 40 + (y - 560) * 0.45;
            sailboat(cr, {random.uniform(650, 1450), y}, size, random.pick(facades), hex(0xfaf3e6), random.chance(0.4),
                     random);
        }
        fishingBoat(cr, {1180, 930}, random);
        for (int i = 0; i < 6; ++i) {
            buoy(cr, {random.uniform(900, 1500), random.uniform(980, 1180)}, random.uniform(12, 20));
        }
        rowingBoat(cr, {1290, 1150}, 170, hex(0x81b29a));
        rowingBoat(cr, {1440, 800}, 110, hex(0xe07a5f));
        for (int i = 0; i < 9; ++i) floatingGull(cr, {random.uniform(700, 1480), random.uniform(760, 1180)}, random.uniform(10, 18));
        // The pier follows the floating things because their random positions can fall behind its
        // right-hand part, which reaches x = 900.
        pier(cr, random);
        // The nearest boat comes last. Its hull starts at about x = 916, just clear of the end of
        // the deck.
        sailboat(cr, {1010, 1150}, 170, hex(0xe9c46a), hex(0xfaf3e6), true, random);
    }

    std::vector<PropRegion> propRegions() const override {
        return {
            {{0, 0, W, 420}, [](cairo_t* cr, Point at, double radius, Prng&) {
                 art::bird(cr, at, radius * 2.4, hex(0x3a2f48));
                 art::bird(cr, at + Point{radius * 0.5, radius * 0.6}, radius * 1.8, hex(0x3a2f48));
             }},
            {{640, 780, W, H}, [](cairo_t* cr, Point at, double radius, Prng&) { buoy(cr, at, radius * 0.8); }},
        };
    }
};

}  // namespace

// Returns the scene as its base type; the concrete class cannot be named outside this file, and
// the caller owns the object.
std::unique_ptr<Scene> makeHarbourScene() { return std::make_unique<HarbourScene>(); }
