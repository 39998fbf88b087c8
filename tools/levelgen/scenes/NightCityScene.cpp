// A city at night under a full moon: three layers of skyline with thousands of lit windows, a
// lamplit bridge with cars over a river of reflections, and a tree-lined promenade in front.
#include <cmath>
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Builds a night view from far to near: sky, two skylines, two large side buildings with signs,
// river, bridge, promenade and finally bats. The order matters, because later steps cover the
// lower edges and joins left by earlier ones. Buildings stand on the shore line, the water fills
// the space down to the promenade line, and moving either constant shifts everything measured from
// it. A single Prng runs through the painting, so an extra draw in one step alters the steps after
// it. Drawers for props are returned separately and reuse the bat shape and the tree colour.
constexpr double pi = std::numbers::pi;
constexpr double W = levelPictureWidth, H = levelPictureHeight;
constexpr double shore = 820;       // where the buildings stand
constexpr double promenade = 1010;  // the near bank

// The river picks its bright dashes from here as well, which keeps reflections in tune with the
// windows.
const std::vector<Rgb> windowLights{hex(0xffd27a), hex(0xffe7a8), hex(0xffb45a), hex(0x9fe3ff), hex(0xfff3d0)};

void sky(cairo_t* cr, Prng& random) {
    // draw::linear only sets the paint and leaves the path alone, so it may come before or after
    // the shape, as long as both precede the fill.
    draw::linear(cr, {0, 0}, {0, shore}, {{0, hex(0x0a0f2e)}, {0.5, hex(0x24205a)}, {0.8, hex(0x5a3476)},
                                          {1, hex(0xb8605e)}});
    draw::rect(cr, 0, 0, W, shore);
    cairo_fill(cr);
    for (int i = 0; i < 420; ++i) {
        // The power crowds stars towards the top: a draw of 0.5 gives 0.354 * 560, or about 198,
        // so half of them lie in the upper third of their range.
        draw::circle(cr, {random.uniform(0, W), std::pow(random.uniform(), 1.5) * 560}, random.uniform(0.6, 1.8));
        draw::flat(cr, hex(0xffffff), random.uniform(0.3, 0.9));
    }
    for (int i = 0; i < 26; ++i) {
        art::sparkle(cr, {random.uniform(0, W), random.uniform(0, 420)}, random.uniform(4, 9), hex(0xfff6d8), 0.85);
    }
    // The river repeats the 270 for the reflection, so move both together. The moon's lower edge
    // is at 242, and the tallest tower of the back skyline, with its spire, reaches about 279, so
    // the towers stay below it.
    const Point moon{270, 170};
    art::glow(cr, moon, 260, hex(0xbfc8ff), 0.35);
    draw::circle(cr, moon, 72);
    draw::radial(cr, moon + Point{-20, -20}, 100, {{0, hex(0xfffbe8)}, {1, hex(0xd9d4bc)}});
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        const Point at = moon + Point{random.spread(45), random.spread(45)};
        draw::circle(cr, at, random.uniform(6, 14));
        draw::flat(cr, hex(0xc4bea4), 0.6);
    }
    for (int i = 0; i < 7; ++i) {
        const double y = random.uniform(120, 460), x = random.uniform(-100, W);
        // Thin clouds come after the moon, so they can drift across its face.
        draw::ellipse(cr, {x, y}, random.uniform(150, 300), random.uniform(8, 16));
        draw::flat(cr, hex(0x8a86c0), 0.25);
    }
}

// There is no height: top is a y coordinate and the foot is taken to be the shore.
struct Tower {
    double x, width, top;
};

// Fills a grid in which a window takes 0.6 of its cell. Unlit windows are simply left as wall. The
// loop limits keep a window inside the tower: with cells 9 wide it must start more than 5.4 before
// the right edge, which is its own width. Both cell sizes must be positive for the loops to end.
void windowsOf(cairo_t* cr, const Tower& t, double bottom, double cellW, double cellH, double litShare, Prng& random) {
    for (double y = t.top + cellH * 0.6; y < bottom - cellH; y += cellH) {
        for (double x = t.x + cellW * 0.4; x < t.x + t.width - cellW * 0.6; x += cellW) {
            // A lit window uses two more random values than a dark one, so changing the share of
            // lit windows also reshapes the towers drawn later.
            if (random.chance(litShare)) {
                const Rgb c = random.pick(windowLights);
                draw::rect(cr, x, y, cellW * 0.6, cellH * 0.6);
                draw::flat(cr, c, random.uniform(0.6, 1));
            }
        }
    }
}

// Paints only what rises above the roof and must run before the tower's body, which covers the
// small overlaps. One of the five outcomes falls to the default and leaves a flat roof.
void roofTop(cairo_t* cr, const Tower& t, Rgb body, Prng& random) {
    switch (random.below(5)) {
    case 0:  // antenna with a red light
        cairo_move_to(cr, t.x + t.width / 2, t.top);
        cairo_line_to(cr, t.x + t.width / 2, t.top - 60);
        draw::stroke(cr, body, 3);
        art::glow(cr, {t.x + t.width / 2, t.top - 60}, 14, hex(0xff4a4a), 0.9);
        break;
    case 1:  // stepped crown
        // The lower step reaches 1 below the roof line and the upper one 1 into the lower, so no
        // sky shows through the joins.
        draw::rect(cr, t.x + t.width * 0.15, t.top - 25, t.width * 0.7, 26);
        draw::rect(cr, t.x + t.width * 0.3, t.top - 45, t.width * 0.4, 21);
        draw::flat(cr, body);
        break;
    case 2:  // water tank
        draw::rect(cr, t.x + t.width * 0.3, t.top - 30, 22, 24);
        draw::flat(cr, body);
        // Dividing 20 by the width cancels the later multiplication, which keeps the legs 20 apart
        // on any tower. At width 50 they stand 15 and 35 from the left edge.
        for (double dx : {0.3, 0.3 + 20 / t.width}) {
            cairo_move_to(cr, t.x + t.width * dx, t.top - 6);
            cairo_line_to(cr, t.x + t.width * dx + 2, t.top);
        }
        draw::stroke(cr, body, 2);
        draw::polygon(cr, {{t.x + t.width * 0.3 - 2, t.top - 30}, {t.x + t.width * 0.3 + 11, t.top - 40},
                           {t.x + t.width * 0.3 + 24, t.top - 30}});
        draw::flat(cr, body);
        break;
    case 3:  // spire
        draw::polygon(cr, {{t.x + t.width * 0.25, t.top}, {t.x + t.width / 2, t.top - t.width * 1.1},
                           {t.x + t.width * 0.75, t.top}});
        draw::flat(cr, body);
        break;
    default:
        break;
    }
}

// Lays towers from left to right until the picture is full. The body colour sets the layer's tone,
// and cell scales its windows, which are spaced 1.3 times as far apart vertically as across.
void skyline(cairo_t* cr, Rgb body, double minHeight, double maxHeight, double minWidth, double maxWidth,
             double cell, double litShare, Prng& random) {
    for (double x = -20; x < W;) {
        const Tower t{x, random.uniform(minWidth, maxWidth), shore - random.uniform(minHeight, maxHeight)};
        roofTop(cr, t, body, random);
        draw::rect(cr, t.x, t.top, t.width, shore - t.top);
        draw::linear(cr, {t.x, 0}, {t.x + t.width, 0}, {{0, lighter(body, 0.08)}, {1, darker(body, 0.15)}});
        cairo_fill(cr);
        windowsOf(cr, t, shore, cell, cell * 1.3, litShare, random);
        // The gap may be negative, so towers can overlap by up to 10. The minimum width has to
        // exceed that, or x might not advance.
        x += t.width + random.uniform(-10, 14);
    }
}

// Big buildings at the picture's sides, with shops and signs in shapes.
void nearBuilding(cairo_t* cr, double x, double width, double top, Rgb body, Prng& random) {
    // The wall goes 4 past the shore line, and the river, painted later, trims it to a clean edge.
    draw::rect(cr, x, top, width, shore + 4 - top);
    draw::linear(cr, {x, 0}, {x + width, 0}, {{0, lighter(body, 0.1)}, {1, darker(body, 0.2)}});
    cairo_fill(cr);
    // The lowest windows run in behind the shop. With top at 330 the last row starts at 718 and
    // ends at 750, while the awning begins at 724, so shop and awning have to be painted after
    // this loop.
    for (double y = top + 20; y < shore - 80; y += 46) {
        for (double wx = x + 14; wx < x + width - 40; wx += 42) {
            const bool lit = random.chance(0.55);
            draw::rect(cr, wx, y, 28, 32);
            if (lit) {
                draw::linear(cr, {wx, y}, {wx, y + 32}, {{0, hex(0xfff0c0)}, {1, random.pick(windowLights)}});
                cairo_fill(cr);
                if (random.chance(0.4)) {  // curtains
                    draw::polygon(cr, {{wx, y}, {wx + 10, y}, {wx + 3, y + 32}, {wx, y + 32}});
                    draw::flat(cr, hex(0xb04a5a), 0.8);
                }
            } else {
                draw::flat(cr, darker(body, 0.35));
            }
            draw::rect(cr, wx - 2, y + 32, 32, 4);
            draw::flat(cr, lighter(body, 0.2));
        }
    }
    // shop front with awning
    draw::rect(cr, x + 10, shore - 70, width - 20, 62);
    draw::flat(cr, hex(0xffe2a0), 0.9);
    // The second set of stripes is shifted by 14 and reaches that far past the right wall, so the
    // clip is needed to cut it off.
    cairo_save(cr);
    draw::rect(cr, x, shore - 96, width, 26);
    cairo_clip(cr);
    art::stripes(cr, {x, shore - 96, x + width, shore - 70}, 14, 0, random.chance(0.5) ? hex(0xd64541) : hex(0x2a9d8f), 1);
    art::stripes(cr, {x + 14, shore - 96, x + width + 14, shore - 70}, 14, 0, hex(0xf5efe6), 1);
    cairo_restore(cr);
}

// Takes no random values. The signs sit at fixed points on the two side buildings, so they must be
// moved along with them.
void neonSigns(cairo_t* cr) {
    struct Sign {
        Point at;
        Rgb colour;
        int kind;
    };
    const Sign signs[] = {{{110, 470}, hex(0xff4fa3), 0}, {{1420, 430}, hex(0x4ff0ff), 1}, {{1330, 620}, hex(0xfff04f), 2},
                          {{190, 660}, hex(0x7dff6a), 1}};
    for (const Sign& s : signs) {
        art::glow(cr, s.at, 70, s.colour, 0.45);
        // The cases only lay out an outline, and the stroke after the switch draws whichever was
        // built.
        switch (s.kind) {
        case 0:  // heart
            cairo_move_to(cr, s.at.x, s.at.y + 22);
            cairo_curve_to(cr, s.at.x - 40, s.at.y - 5, s.at.x - 18, s.at.y - 32, s.at.x, s.at.y - 12);
            cairo_curve_to(cr, s.at.x + 18, s.at.y - 32, s.at.x + 40, s.at.y - 5, s.at.x, s.at.y + 22);
            break;
        case 1:  // star
            draw::star(cr, s.at, 5, 30, 13);
            break;
        default:  // crescent
            cairo_new_sub_path(cr);
            cairo_arc(cr, s.at.x, s.at.y, 26, pi * 0.3, pi * 1.7);
            // The inner arc runs backwards around a smaller circle set 10 to the right, so the two
            // arcs nearly meet at the tips and leave a crescent open to the right.
            cairo_arc_negative(cr, s.at.x + 10, s.at.y, 20, pi * 1.6, pi * 0.4);
            cairo_close_path(cr);
        }
        draw::stroke(cr, lighter(s.colour, 0.6), 4);
    }
}

void river(cairo_t* cr, Prng& random) {
    draw::linear(cr, {0, shore}, {0, promenade}, {{0, hex(0x3a2a5a)}, {1, hex(0x101633)}});
    draw::rect(cr, 0, shore, W, promenade - shore);
    cairo_fill(cr);
    // Dashes are stroked one at a time because colour, thickness and opacity change from one to
    // the next.
    for (int i = 0; i < 1400; ++i) {
        const double x = random.uniform(0, W), y = random.uniform(shore + 4, promenade);
        const bool light = random.chance(0.35);
        cairo_move_to(cr, x, y);
        cairo_rel_line_to(cr, random.uniform(6, 26), 0);
        draw::stroke(cr, light ? random.pick(windowLights) : hex(0x080b20), random.uniform(1, 2.5),
                     light ? random.uniform(0.3, 0.8) : 0.5);
    }
    // the moon's path on the water
    for (int i = 0; i < 80; ++i) {
        const double y = random.uniform(shore + 10, promenade);
        // The column is centred loosely on the moon's x, with dashes starting within the spread
        // and running to the right.
        cairo_move_to(cr, 270 + random.spread(60), y);
        cairo_rel_line_to(cr, random.uniform(10, 40), 0);
        draw::stroke(cr, hex(0xfff6d8), 2, random.uniform(0.3, 0.8));
    }
}

// Stands on fixed coordinates from 360 to 1340, over the water and partly over the right building,
// so it has to follow both.
void bridge(cairo_t* cr, Prng& random) {
    const double deck = 790;
    // Four spans of 230 start at 380, 610, 840 and 1070 and end at 1300.
    for (double x = 380; x < 1300; x += 230) {
        cairo_move_to(cr, x, shore + 60);
        cairo_line_to(cr, x, deck);
        cairo_line_to(cr, x + 230, deck);
        cairo_line_to(cr, x + 230, shore + 60);
        // Running backwards from 0 to pi takes the arc over the top, which cuts the opening out of
        // the span. Its crown is at 880 - 95 = 785, 5 above the deck line, and is hidden by the
        // slab painted later from 774 to 792.
        cairo_arc_negative(cr, x + 115, shore + 60, 95, 0, pi);
        cairo_close_path(cr);
        draw::flat(cr, hex(0x2a2448), 1, 2, hex(0x4a4070));
        draw::rect(cr, x - 12, deck, 24, shore + 90 - deck);
        draw::flat(cr, hex(0x362e58));
    }
    draw::rect(cr, 360, deck - 16, 980, 18);
    draw::flat(cr, hex(0x3e3562), 1, 1.5, hex(0x5a5088));
    for (double x = 370; x < 1340; x += 8) {
        cairo_move_to(cr, x, deck - 16);
        cairo_line_to(cr, x, deck - 34);
    }
    draw::stroke(cr, hex(0x5a5088), 1.2);
    cairo_move_to(cr, 360, deck - 34);
    cairo_line_to(cr, 1340, deck - 34);
    draw::stroke(cr, hex(0x5a5088), 2.5);
    // The step is half a span, so lamps stand alternately above a pier line and above the middle
    // of an arch.
    for (double x = 380; x < 1340; x += 115) {
        cairo_move_to(cr, x, deck - 34);
        cairo_line_to(cr, x, deck - 70);
        draw::stroke(cr, hex(0x2a2448), 3);
        art::glow(cr, {x, deck - 74}, 30, hex(0xffd98a), 0.8);
        draw::circle(cr, {x, deck - 74}, 5);
        draw::flat(cr, hex(0xfff4c8));
    }
    for (int i = 0; i < 6; ++i) {
        // Cars start at least 90 apart even when two are shifted towards each other by 30, so the
        // 50 wide bodies do not overlap.
        const double x = 420 + i * 150 + random.spread(30);
        // Even cars face right and odd ones left, which only decides the ends that get the white
        // and the red light.
        const bool right = i % 2 == 0;
        draw::roundedRect(cr, x, deck - 36, 50, 18, 6);
        draw::roundedRect(cr, x + 10, deck - 46, 28, 14, 5);
        // Body and cabin overlap by 4. Under the even-odd rule that strip would become a hole,
        // while winding fills both as one shape. The setting stays on the context afterwards.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        draw::flat(cr, random.pick(std::vector<Rgb>{hex(0xd64541), hex(0x3a86ff), hex(0xf2cc8f), hex(0xe0e0e0)}));
        art::glow(cr, {right ? x + 52 : x - 2, deck - 28}, 22, hex(0xfff4c8), 0.8);
        art::glow(cr, {right ? x - 2 : x + 52, deck - 28}, 10, hex(0xff3a3a), 0.8);
    }
}

// base is the foot of the post, and the cap rises 38 above the given height. The glow comes before
// the lantern so the glass stays bright, and the pool of light is laid on the ground last.
void streetLamp(cairo_t* cr, Point base, double height) {
    draw::rect(cr, base.x - 4, base.y - height, 8, height);
    draw::flat(cr, hex(0x1a1a2a));
    art::glow(cr, {base.x, base.y - height - 10}, 120, hex(0xffd98a), 0.5);
    draw::ellipse(cr, {base.x, base.y - height - 10}, 14, 18);
    draw::flat(cr, hex(0xfff4c8), 1, 3, hex(0x1a1a2a));
    draw::polygon(cr, {{base.x - 18, base.y - height - 22}, {base.x, base.y - height - 38}, {base.x + 18, base.y - height - 22}});
    draw::flat(cr, hex(0x1a1a2a));
    draw::ellipse(cr, base, 80, 14);
    draw::radial(cr, base, 80, {{0, hex(0xffd98a), 0.35}, {1, hex(0xffd98a), 0}});
    cairo_fill(cr);
}

void promenadeBank(cairo_t* cr, Prng& random) {
    draw::rect(cr, 0, promenade, W, H - promenade);
    draw::linear(cr, {0, promenade}, {0, H}, {{0, hex(0x3a3450)}, {1, hex(0x1e1a2c)}});
    cairo_fill(cr);
    // The cobbles are clipped to begin 40 below the bank's edge, leaving a plain strip along the
    // railing.
    cairo_save(cr);
    draw::rect(cr, 0, promenade + 40, W, H);
    cairo_clip(cr);
    art::cobbles(cr, {0, promenade + 40, W, H}, 26, hex(0x6a5a70), hex(0x2a2234), random);
    cairo_restore(cr);
    // railing
    cairo_move_to(cr, 0, promenade + 2);
    cairo_line_to(cr, W, promenade + 2);
    draw::stroke(cr, hex(0x6a6290), 4);
    // The upper rail lies 30 above the bank's edge, over the water, so this must be painted after
    // the river.
    cairo_move_to(cr, 0, promenade - 30);
    cairo_line_to(cr, W, promenade - 30);
    draw::stroke(cr, hex(0x6a6290), 3);
    for (double x = 10; x < W; x += 28) {
        cairo_move_to(cr, x, promenade - 30);
        cairo_line_to(cr, x, promenade + 2);
    }
    draw::stroke(cr, hex(0x524a78), 2);
    for (double x = 80; x < W; x += 300) {
        // The tree is painted before the lamp of the same step, so the lamp's glow falls over its
        // leaves where they meet.
        art::roundTree(cr, {x + 120, promenade + 110}, 260, hex(0x1f3a3a), hex(0x2a2020), random);
        streetLamp(cr, {x, promenade + 150}, 190);
    }
    for (double x = 230; x < W; x += 600) {
        draw::rect(cr, x, promenade + 120, 120, 12);
        draw::rect(cr, x, promenade + 95, 120, 8);
        draw::flat(cr, hex(0x7a5a3a));
        // Legs have their own colour and therefore their own fill. They start 2 inside the seat,
        // which leaves no gap under it.
        for (double lx : {x + 8, x + 104}) draw::rect(cr, lx, promenade + 130, 8, 30);
        draw::flat(cr, hex(0x1a1a2a));
    }
    // Planters are 80 wide and at least 120 apart, so there is a gap of 40 or more between them.
    for (double x = 40; x < W; x += random.uniform(120, 200)) {
        draw::roundedRect(cr, x, H - 70, 80, 50, 6);
        draw::shaded(cr, hex(0x5a4a6a), 1.5);
        for (int k = 0; k < 5; ++k) {
            art::flower(cr, {x + 12 + k * 14, H - 78 - random.uniform(0, 12)}, 8, 6,
                        random.pick(std::vector<Rgb>{hex(0xff6fa8), hex(0xffd24a), hex(0xffffff)}), hex(0xffe066), k);
        }
    }
}

// Traces the left wing out to its tip, back along the lower edge to the tail, then the same points
// mirrored on the right. A change to one side needs its mirror image. The tips are span / 2 away,
// so a span of 40 reaches 20 to both sides, and the given point is the notch at the head, not the
// middle.
void bat(cairo_t* cr, Point at, double span) {
    cairo_move_to(cr, at.x, at.y);
    cairo_curve_to(cr, at.x - span * 0.2, at.y - span * 0.25, at.x - span * 0.4, at.y - span * 0.2, at.x - span * 0.5, at.y - span * 0.05);
    cairo_curve_to(cr, at.x - span * 0.4, at.y, at.x - span * 0.35, at.y + span * 0.05, at.x - span * 0.3, at.y + span * 0.1);
    cairo_curve_to(cr, at.x - span * 0.2, at.y + span * 0.02, at.x - span * 0.1, at.y + span * 0.05, at.x, at.y + span * 0.12);
    cairo_curve_to(cr, at.x + span * 0.1, at.y + span * 0.05, at.x + span * 0.2, at.y + span * 0.02, at.x + span * 0.3, at.y + span * 0.1);
    cairo_curve_to(cr, at.x + span * 0.35, at.y + span * 0.05, at.x + span * 0.4, at.y, at.x + span * 0.5, at.y - span * 0.05);
    cairo_curve_to(cr, at.x + span * 0.4, at.y - span * 0.2, at.x + span * 0.2, at.y - span * 0.25, at.x, at.y);
    cairo_close_path(cr);
    draw::flat(cr, hex(0x141022));
}

class NightCityScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0x6e69'6768'74; }

    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        sky(cr, random);
        // The nearer skyline is darker and lower, with larger windows and more of them lit, so the
        // far towers still show above it.
        skyline(cr, hex(0x35306a), 180, 420, 50, 110, 9, 0.15, random);
        skyline(cr, hex(0x27234f), 120, 330, 60, 130, 13, 0.3, random);
        nearBuilding(cr, -10, 250, 330, hex(0x3a2f55), random);
        nearBuilding(cr, 1290, 240, 300, hex(0x2f3a5a), random);
        // The signs need the side buildings beneath them, so they come straight after.
        neonSigns(cr);
        river(cr, random);
        bridge(cr, random);
        promenadeBank(cr, random);
        for (int i = 0; i < 5; ++i) bat(cr, {random.uniform(500, 1200), random.uniform(150, 400)}, random.uniform(26, 40));
    }

    // Bats are offered for the upper sky and leaf clumps for the ground from 20 below the bank's
    // edge. A bat prop has a span of 2.6 times the radius, so its wings stick out past the radius.
    std::vector<PropRegion> propRegions() const override {
        return {
            {{0, 0, W, 420}, [](cairo_t* cr, Point at, double radius, Prng&) { bat(cr, at, radius * 2.6); }},
            {{0, promenade + 20, W, H}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                 for (int i = 0; i < 4; ++i) {
                     // Each leaf is filled and outlined before the next, so the four overlap
                     // visibly instead of merging into one shape. The fill matches the promenade
                     // trees.
                     draw::leaf(cr, at, random.uniform(0, 2 * pi), radius * 1.3, radius * 0.4);
                     draw::flat(cr, hex(0x1f3a3a), 1, 1.2, hex(0x3f6a5a));
                 }
             }},
        };
    }
};

}  // namespace

std::unique_ptr<Scene> makeNightCityScene() { return std::make_unique<NightCityScene>(); }
