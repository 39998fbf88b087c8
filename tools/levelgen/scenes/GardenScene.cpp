// A cottage garden on a summer morning: a blue shed behind a picket fence, a cobbled path winding
// between flower beds to a lily pond, trees and hills beyond.
#include <cmath>
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Paints one whole picture onto a cairo context by layering small drawing functions, and supplies
// callbacks that stamp extra items at a given point and size. Nothing records depth: paint() calls
// the functions roughly from far to near, and later drawing covers what is already there, so the
// call order is the composition. One Prng is passed by reference through these calls, so adding or
// removing a random draw shifts the scatter of what is painted after it. Clips and transforms sit
// between cairo_save and cairo_restore so they do not leak into the next shape.
constexpr double pi = std::numbers::pi;
constexpr double W = levelPictureWidth, H = levelPictureHeight;
// The lawn starts here, while the hills and tree feet reach a few units lower and are covered by
// it. The fence, shed, beds and pond use fixed coordinates, so changing this value does not move
// them.
constexpr double horizon = 540;

// Shared by the beds, the pots, the flowers along the fence, the butterflies and the prop
// callback, so an edit here recolours all of them.
const std::vector<Rgb> blooms{hex(0xe84a5f), hex(0xff9f43), hex(0xf7d046), hex(0xc86dd7), hex(0xff6fa8),
                              hex(0xffffff), hex(0x6c8cff)};

void balloon(cairo_t* cr, Point top, double r) {
    // a striped hot-air balloon with its basket
    cairo_save(cr);
    draw::ellipse(cr, top, r, r * 1.15);
    // Clipping with preserve keeps the envelope outline as the current path, so the next call can
    // fill it, while the stripes and shading that follow are cut to the same shape.
    cairo_clip_preserve(cr);
    draw::flat(cr, hex(0xf2545b));
    // i takes -3, -1, 1 and 3, which puts stripes at 0.28 and 0.84 of the radius on both sides.
    // The ellipses gather in one path and are filled together after the loop; they are taller than
    // the envelope, so the clip trims their ends.
    for (int i = -3; i <= 3; i += 2) {
        draw::ellipse(cr, top + Point{i * r * 0.28, 0}, r * 0.12, r * 1.2);
    }
    draw::flat(cr, hex(0xffd166));
    draw::radial(cr, top + Point{-r * 0.4, -r * 0.4}, r * 2, {{0, hex(0xffffff), 0.35}, {0.6, hex(0xffffff), 0}, {1, hex(0x000000), 0.3}});
    cairo_paint(cr);
    cairo_restore(cr);
    // The ropes come after the restore because they lie outside the clip. At 0.55 r sideways the
    // envelope's edge is about 0.96 r down, so a start at 0.95 r touches it, and the lower ends
    // meet the basket's top at 1.5 r.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, top.x + side * r * 0.55, top.y + r * 0.95);
        cairo_line_to(cr, top.x + side * r * 0.2, top.y + r * 1.5);
    }
    draw::stroke(cr, hex(0x5b4636), 1.5);
    draw::rect(cr, top.x - r * 0.22, top.y + r * 1.5, r * 0.44, r * 0.3);
    draw::shaded(cr, hex(0xb98a56), 1.5);
}

void windmill(cairo_t* cr, Point base) {
    draw::polygon(cr, {{base.x - 30, base.y}, {base.x - 18, base.y - 110}, {base.x + 18, base.y - 110}, {base.x + 30, base.y}});
    draw::shaded(cr, hex(0xe8dcc8), 1.5);
    draw::polygon(cr, {{base.x - 22, base.y - 108}, {base.x, base.y - 140}, {base.x + 22, base.y - 108}});
    draw::shaded(cr, hex(0xa04a3a), 1.5);
    for (int i = 0; i < 4; ++i) {
        const double a = 0.4 + i * pi / 2;
        cairo_save(cr);
        // Moving the origin to the hub before rotating makes each sail turn about the hub. The
        // save and restore in every pass stop the four rotations from adding up.
        cairo_translate(cr, base.x, base.y - 115);
        cairo_rotate(cr, a);
        draw::rect(cr, 4, -9, 80, 18);
        draw::flat(cr, hex(0xf6f0e6), 0.9, 1.2, hex(0x8a7a62));
        cairo_restore(cr);
    }
    // Drawn after the sails, this hub hides the gap of 4 units that each one leaves at the centre.
    draw::circle(cr, {base.x, base.y - 115}, 6);
    draw::flat(cr, hex(0x5b4636));
}

void skyAndHills(cairo_t* cr, Prng& random) {
    art::verticalBand(cr, 0, horizon, W, hex(0x6fbfee), hex(0xe4f6fb));
    art::sun(cr, {1300, 150}, 62, hex(0xfff4c2), hex(0xfff9e0));
    for (int i = 0; i < 12; ++i) {
        // y is drawn first because size and shade both depend on it: the size factor 0.6 + y / 500
        // runs from 0.7 at y = 50 to 1.26 at y = 330, so lower clouds come out larger.
        const double y = random.uniform(50, 330);
        art::cloud(cr, {random.uniform(-40, W + 40), y}, random.uniform(120, 300) * (0.6 + y / 500),
                   hex(0xffffff), mix(hex(0xcfe3f0), hex(0xe8f2f8), y / 400), random);
    }
    balloon(cr, {520, 170}, 70);
    for (int i = 0; i < 7; ++i) {
        art::bird(cr, {random.uniform(300, 1200), random.uniform(90, 330)}, random.uniform(14, 26), hex(0x4a5a6a));
    }
    art::hills(cr, W, 400, horizon + 10, 45, 420, hex(0xa8d0b8), hex(0x8cbf9a), Noise(11));
    // The mill stands between the two hill ranges in paint order, so the second range can cover
    // its foot.
    windmill(cr, {1080, 420});
    art::hills(cr, W, 455, horizon + 10, 35, 300, hex(0x86c070), hex(0x6aa757), Noise(12), 1.5);
    // Each tree is rooted about 5 below the horizon; lawn() paints from the horizon down
    // afterwards and hides the feet.
    for (double x = 20; x < W; x += random.uniform(70, 150)) {
        art::roundTree(cr, {x, horizon + 5 + random.spread(6)}, random.uniform(110, 190),
                       random.chance(0.5) ? hex(0x4f9a46) : hex(0x3f8a4f), hex(0x7a5535), random);
    }
}

void lawn(cairo_t* cr, Prng& random) {
    art::verticalBand(cr, horizon, H, W, hex(0x8fd060), hex(0x4e9a36));
    Noise patches(13);
    for (double y = horizon; y < H; y += 14) {
        for (double x = 0; x < W; x += 14) {
            // Dividing x by 180 but y by 120 stretches the patches sideways, which makes the
            // ground look flat and receding.
            const double n = patches.fractal(x / 180, y / 120, 3);
            if (n > 0.15) {
                draw::rect(cr, x, y, 14, 14);
                // Opacity starts at zero on the threshold and grows with the noise, for example
                // 0.14 at n = 0.55, so the patches fade in although they are built from 14-unit
                // squares.
                draw::flat(cr, hex(0x3f8a2c), (n - 0.15) * 0.35);
            }
        }
    }
    art::grassField(cr, {0, horizon, W, H}, 7000, 14, hex(0x3c7d2a), hex(0xa5dc74), random);
}

void fence(cairo_t* cr) {
    const double top = 480, bottom = 600;
    for (double y : {505.0, 565.0}) {
        draw::rect(cr, 0, y, W, 12);
        draw::shaded(cr, hex(0xf2eee4), 1.5, 0.1);
    }
    // The rails are already down, so the pickets cover them. A step of 34 with pickets 22 wide
    // leaves gaps of 12 where the rails and the lawn show.
    for (double x = 6; x < W; x += 34) {
        draw::polygon(cr, {{x, bottom}, {x, top + 14}, {x + 11, top}, {x + 22, top + 14}, {x + 22, bottom}});
        draw::shaded(cr, hex(0xfbf8f0), 1.5, 0.12);
    }
}

void shed(cairo_t* cr, Prng& random) {
    art::house(cr, {110, 640}, 260, 300, {hex(0x8fb8d0), hex(0xb9553e), hex(0xf4efe4), hex(0x5d7f9c)}, random);
    // a climbing rose up the shed's corner
    for (int i = 0; i < 40; ++i) {
        const double y = 640 - i * 7.5;
        // The stem weaves 14 units either side of x = 112, one full wave about every nine leaves,
        // while y climbs from 640 to 347.5.
        const Point at{112 + 14 * std::sin(i * 0.7), y};
        draw::leaf(cr, at, random.uniform(0, 2 * pi), 14, 5);
        draw::flat(cr, hex(0x3d7d3a), 1, 0.8, hex(0x24502a));
        // Ten of the forty steps (1, 5, 9 and so on up to 37) also get a bloom, turned by i so
        // that neighbours differ.
        if (i % 4 == 1) art::flower(cr, at + Point{6, -4}, 9, 6, hex(0xe0435c), hex(0xffd36b), i);
    }
}

// The cobbled path from the bottom edge up to the shed's door.
void path(cairo_t* cr, Prng& random) {
    std::vector<Point> left, right;
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        // t runs from 0 at the near end, 20 units below the picture so that the closing edge stays
        // out of sight, to 1 at y = 635.
        const double y = H + 20 - t * (H + 20 - 635);
        // A straight drift to the left plus a sine gives the bend. At t = 0.5 the centre is 760 -
        // 260 + 160, about 660, and the half-width below is 92, between 150 at the near end and 34
        // at the far end.
        const double cx = 760 - 520 * t + 180 * std::sin(t * pi * 1.3);
        const double half = 150 * (1 - t) + 34 * t;
        left.push_back({cx - half, y});
        right.push_back({cx + half, y});
    }
    std::vector<Point> outline(left.begin(), left.end());
    // The right side is appended in reverse, so the ring goes up one edge and down the other. In
    // forward order the outline would cross itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    cairo_save(cr);
    draw::smoothClosed(cr, outline);
    cairo_clip(cr);
    art::cobbles(cr, {0, 600, W, H}, 38, hex(0xc9b79a), hex(0x8a7a62), random);
    cairo_restore(cr);
    // cairo_clip consumed the first outline, so it is built again. Stroking after the restore
    // keeps the full width of the edge line; inside the clip its outer half would be cut off.
    draw::smoothClosed(cr, outline);
    draw::stroke(cr, hex(0x6d5f4a), 3, 0.6);
}

void flowerBed(cairo_t* cr, Point centre, double rx, double ry, Prng& random) {
    draw::blob(cr, centre, rx, ry, 0.08, random, 10);
    draw::shaded(cr, hex(0x6e4a30), 2, 0.15);
    art::speckles(cr, {centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry}, 120, 3, hex(0x4a301e), 0.6,
                  random);
    for (int row = 0; row < 4; ++row) {
        const double y = centre.y - ry * 0.6 + row * ry * 0.45;
        // This is half the ellipse's width at height y, shrunk to 85 percent to keep plants off
        // the rim. For rx 260 and ry 120 the first row lies 72 above the centre, so it gives 260 *
        // 0.8 * 0.85, about 177. The max guards the square root against a negative value if the
        // row offsets are ever widened past ry.
        const double half = rx * std::sqrt(std::max(0.0, 1 - std::pow((y - centre.y) / ry, 2))) * 0.85;
        for (double x = centre.x - half; x < centre.x + half; x += random.uniform(26, 40)) {
            const Rgb colour = random.pick(blooms);
            switch (random.below(3)) {
            case 0:
                art::tulip(cr, {x, y + 20}, random.uniform(50, 80), colour, hex(0x3f8a3a), random.spread(0.2));
                break;
            case 1:
                art::bush(cr, {x, y + 14}, 40, 34, hex(0x4c9a44), random);
                art::flower(cr, {x, y - 12}, random.uniform(10, 15), 8, colour, hex(0xffd24a), random.uniform(0, pi));
                break;
            default:
                cairo_move_to(cr, x, y + 18);
                cairo_line_to(cr, x + random.spread(6), y - 20);
                draw::stroke(cr, hex(0x3f8a3a), 2.5);
                art::flower(cr, {x, y - 22}, random.uniform(12, 18), 12, hex(0xfafafa), hex(0xf2b632),
                            random.uniform(0, pi));
            }
        }
    }
}

void pond(cairo_t* cr, Prng& random) {
    const Point c{1230, 1040};
    draw::blob(cr, c, 250, 105, 0.06, random, 12);
    draw::stroke(cr, hex(0x8a7a62), 16);
    // The water uses zero roughness and slightly smaller radii than the bank, so it covers the
    // inner part of the 16-wide bank stroke and leaves an uneven stone rim.
    draw::blob(cr, c, 245, 100, 0.0, random, 12);
    draw::linear(cr, {0, c.y - 100}, {0, c.y + 100}, {{0, hex(0x7fc7d9)}, {1, hex(0x2f7f9a)}});
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, c.x - 180 + random.uniform(0, 300), c.y - 60 + i * 16);
        cairo_rel_line_to(cr, random.uniform(30, 80), 0);
        draw::stroke(cr, hex(0xd8f2f8), 2, 0.5);
    }
    for (int i = 0; i < 9; ++i) {
        const Point at{c.x + random.spread(190), c.y + random.spread(70)};
        const double r = random.uniform(16, 28);
        const double a = random.uniform(0, 2 * pi);
        cairo_move_to(cr, at.x, at.y);
        // The arc stops 0.5 radians short of a full circle. Since the path starts at the centre,
        // cairo joins centre and arc with straight lines, which leaves the notch of a lily pad.
        cairo_arc(cr, at.x, at.y, r, a + 0.4, a + 2 * pi - 0.1);
        cairo_close_path(cr);
        draw::shaded(cr, hex(0x4fa34a), 1.2, 0.2);
        if (i % 3 == 0) art::flower(cr, at, r * 0.5, 8, hex(0xffb6d0), hex(0xffe066), a);
    }
    for (double x = c.x - 240; x < c.x + 240; x += random.uniform(30, 60)) {
        // Follows the upper half of an ellipse, so the tufts grow along the far bank: y is 945 in
        // the middle and about 1013 at the left end.
        const double y = c.y - 95 * std::sqrt(std::max(0.0, 1 - std::pow((x - c.x) / 250, 2)));
        art::grassTuft(cr, {x, y + 4}, random.uniform(40, 70), 30, hex(0x2f6e2a), hex(0x8ccf5a), random);
    }
}

void birdBath(cairo_t* cr, Point base) {
    draw::groundShadow(cr, base, 60, 14);
    draw::polygon(cr, {{base.x - 30, base.y}, {base.x - 12, base.y - 90}, {base.x + 12, base.y - 90}, {base.x + 30, base.y}});
    draw::shaded(cr, hex(0xcfc8bc), 2);
    draw::ellipse(cr, {base.x, base.y - 95}, 70, 18);
    draw::shaded(cr, hex(0xd9d2c6), 2);
    draw::ellipse(cr, {base.x, base.y - 98}, 58, 11);
    draw::flat(cr, hex(0x86cde0));
    art::bird(cr, {base.x + 20, base.y - 118}, 26, hex(0x8a5a3a));
}

void wateringCan(cairo_t* cr, Point base) {
    draw::groundShadow(cr, base, 55, 10);
    draw::roundedRect(cr, base.x - 40, base.y - 70, 80, 70, 12);
    draw::shaded(cr, hex(0x3aa6a0), 2);
    draw::polygon(cr, {{base.x + 38, base.y - 20}, {base.x + 90, base.y - 80}, {base.x + 98, base.y - 74}, {base.x + 40, base.y - 6}});
    draw::shaded(cr, hex(0x3aa6a0), 2);
    // Without a new sub-path, cairo would draw a line from any current point to the start of the
    // arc. From pi to 2 * pi the arc is the upper half, because y grows downwards.
    cairo_new_sub_path(cr);
    cairo_arc(cr, base.x - 10, base.y - 70, 30, pi, 2 * pi);
    draw::stroke(cr, hex(0x2a7f7a), 7);
}

void pots(cairo_t* cr, Prng& random) {
    for (const Point base : {Point{420, 660}, Point{470, 668}, Point{60, 690}}) {
        draw::groundShadow(cr, base, 34, 8);
        draw::polygon(cr, {{base.x - 26, base.y - 50}, {base.x + 26, base.y - 50}, {base.x + 18, base.y}, {base.x - 18, base.y}});
        draw::shaded(cr, hex(0xc8693c), 1.5);
        draw::rect(cr, base.x - 29, base.y - 56, 58, 12);
        draw::shaded(cr, hex(0xd77a4a), 1.5);
        art::bush(cr, {base.x, base.y - 52}, 60, 50, hex(0x3f9a4a), random);
        for (int i = 0; i < 3; ++i) {
            art::flower(cr, {base.x + random.spread(22), base.y - 80 - random.uniform(0, 20)}, 9, 6,
                        random.pick(blooms), hex(0xffe066), i);
        }
    }
}

void bench(cairo_t* cr, Point base) {
    draw::groundShadow(cr, base + Point{90, 0}, 120, 14);
    for (double x : {10.0, 160.0}) draw::rect(cr, base.x + x, base.y - 50, 12, 50);
    draw::flat(cr, hex(0x3a3a40));
    for (int i = 0; i < 3; ++i) {
        draw::rect(cr, base.x, base.y - 56 - i * 24, 182, 14);
        draw::shaded(cr, hex(0x4f8fc0), 1.5);
    }
    // The seat goes on last and covers the top 10 units of the lowest slat, which starts at the
    // same height.
    draw::rect(cr, base.x - 6, base.y - 56, 194, 10);
    draw::shaded(cr, hex(0x3f7fb0), 1.5);
}

void wheelbarrow(cairo_t* cr, Point base, Prng& random) {
    draw::groundShadow(cr, base + Point{10, 0}, 110, 14);
    cairo_move_to(cr, base.x - 40, base.y - 40);
    cairo_line_to(cr, base.x - 130, base.y - 70);
    draw::stroke(cr, hex(0x7a5535), 8);
    cairo_move_to(cr, base.x - 50, base.y - 40);
    cairo_line_to(cr, base.x - 60, base.y);
    draw::stroke(cr, hex(0x555a60), 6);
    for (int i = 0; i < 4; ++i) {  // pumpkins
        const Point at{base.x - 30 + i * 30.0 + random.spread(4), base.y - 78 - (i % 2) * 12.0};
        draw::ellipse(cr, at, 24, 18);
        draw::shaded(cr, hex(0xf28c28), 1.5, 0.2);
        cairo_move_to(cr, at.x, at.y - 18);
        cairo_line_to(cr, at.x + 3, at.y - 26);
        draw::stroke(cr, hex(0x4f7a2a), 4);
    }
    // The tray is painted over the pumpkins, whose lower parts reach below its top edge at 75, so
    // they appear to sit inside it.
    draw::polygon(cr, {{base.x - 50, base.y - 75}, {base.x + 80, base.y - 75}, {base.x + 55, base.y - 30}, {base.x - 35, base.y - 30}});
    draw::shaded(cr, hex(0x2a9d8f), 2);
    draw::circle(cr, {base.x + 60, base.y - 22}, 22);
    draw::flat(cr, hex(0x333338), 1, 3, hex(0x111114));
    draw::circle(cr, {base.x + 60, base.y - 22}, 7);
    draw::flat(cr, hex(0xb0b0b8));
}

void vegetablePatch(cairo_t* cr, const Box& box, Prng& random) {
    draw::roundedRect(cr, box.left, box.top, box.width(), box.height(), 12);
    draw::shaded(cr, hex(0x7a5236), 2, 0.12);
    art::speckles(cr, box, 150, 3, hex(0x4a301e), 0.6, random);
    for (double y = box.top + 40; y < box.bottom - 10; y += 50) {
        for (double x = box.left + 40; x < box.right - 20; x += 60) {
            // The crop depends on the absolute y, not on a row number. Rows are 50 apart and the
            // test repeats every 100, so they alternate: with the box top at 640, row 680 is
            // carrots and row 730 cabbages.
            if (static_cast<int>(y) % 100 < 50) {  // cabbages
                for (int k = 0; k < 5; ++k) {
                    draw::leaf(cr, {x, y}, -pi / 2 + (k - 2) * 0.6, 30, 14);
                    draw::shaded(cr, hex(0x8ac26a), 1, 0.2);
                }
                draw::circle(cr, {x, y - 6}, 12);
                draw::shaded(cr, hex(0xb8e08a), 1);
            } else {  // carrot tops
                for (int k = 0; k < 4; ++k) {
                    draw::leaf(cr, {x, y}, -pi / 2 + (k - 1.5) * 0.35, 30, 6);
                    draw::flat(cr, hex(0x4f9a3a));
                }
                draw::polygon(cr, {{x - 7, y}, {x + 7, y}, {x, y + 8}});
                draw::flat(cr, hex(0xf28c28));
            }
        }
    }
}

void gnome(cairo_t* cr, Point base) {
    draw::groundShadow(cr, base, 30, 7);
    draw::polygon(cr, {{base.x - 24, base.y}, {base.x - 16, base.y - 44}, {base.x + 16, base.y - 44}, {base.x + 24, base.y}});
    draw::shaded(cr, hex(0x3a6fa0), 1.5);
    draw::polygon(cr, {{base.x - 14, base.y - 46}, {base.x, base.y - 20}, {base.x + 14, base.y - 46}, {base.x, base.y - 60}});
    draw::flat(cr, hex(0xfafafa), 1, 1, hex(0xb0b0b0));
    // The face covers the top of the beard, and the hat drawn next covers the top of the face, so
    // these three must stay in this order.
    draw::circle(cr, {base.x, base.y - 56}, 10);
    draw::shaded(cr, hex(0xf3c8a0), 1.2);
    draw::polygon(cr, {{base.x - 14, base.y - 60}, {base.x + 4, base.y - 104}, {base.x + 14, base.y - 60}});
    draw::shaded(cr, hex(0xd62839), 1.5);
}

class GardenScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0x6172'6465'6e01; }

    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        skyAndHills(cr, random);
        lawn(cr, random);
        fence(cr);
        // Starting at x = 420 keeps the bushes to the right of the shed; rooted near y = 610, they
        // hide the foot of the fence, which ends at 600.
        for (double x = 420; x < W; x += random.uniform(90, 140)) {
            art::bush(cr, {x, 610 + random.spread(8)}, random.uniform(120, 180), random.uniform(70, 100),
                      random.chance(0.5) ? hex(0x3f8f3f) : hex(0x4d9e48), random);
        }
        for (int i = 0; i < 14; ++i) {
            art::flower(cr, {random.uniform(450, W), random.uniform(545, 600)}, 10, 6, random.pick(blooms),
                        hex(0xffe066), i);
        }
        shed(cr, random);
        pots(cr, random);
        vegetablePatch(cr, {560, 640, 820, 760}, random);
        path(cr, random);
        flowerBed(cr, {300, 900}, 260, 120, random);
        flowerBed(cr, {1180, 760}, 300, 95, random);
        birdBath(cr, {880, 760});
        pond(cr, random);
        wateringCan(cr, {560, 1080});
        bench(cr, {1300, 700});
        wheelbarrow(cr, {150, 1130}, random);
        gnome(cr, {860, 900});
        gnome(cr, {1010, 1140});
        for (int i = 0; i < 60; ++i) {
            const Point at{random.uniform(0, W), random.uniform(650, H)};
            art::flower(cr, at, random.uniform(5, 8), 8, hex(0xffffff), hex(0xf5c542), random.uniform(0, pi));
        }
        for (int i = 0; i < 7; ++i) {
            art::butterfly(cr, {random.uniform(100, W - 100), random.uniform(560, 1000)}, random.uniform(28, 44),
                           random.spread(0.5), random.pick(blooms), hex(0x2d2d3a));
        }
        // Painted last and rooted 6 below the bottom edge, these tufts frame the view as the
        // nearest layer.
        for (double x = 0; x < W; x += random.uniform(50, 90)) {
            art::grassTuft(cr, {x, H + 6}, random.uniform(60, 110), 50, hex(0x2f6e2a), hex(0x9bd86a), random);
        }
    }

    // Each entry pairs a box with a callback that draws one item at a point and radius. The strip
    // from 470 to 640, which holds the fence and the horizon, belongs to neither box.
    std::vector<PropRegion> propRegions() const override {
        return {
            {{0, 0, W, 470}, [](cairo_t* cr, Point at, double radius, Prng&) {
                 art::bird(cr, at, radius * 2.2, hex(0x3a3a4a));
                 art::bird(cr, at + Point{radius * 0.6, radius * 0.5}, radius * 1.6, hex(0x3a3a4a));
             }},
            {{0, 640, W, H}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                 if (random.chance(0.5)) {
                     for (int i = 0; i < 3; ++i) {
                         // The three leaves fan out at -0.7, 0 and 0.7 radians around straight up,
                         // each with a little jitter.
                         draw::leaf(cr, at, -pi / 2 + (i - 1) * 0.7 + random.spread(0.2), radius * 1.6, radius * 0.45);
                         draw::shaded(cr, hex(0x4a9c3c), 1.2, 0.2);
                     }
                 } else {
                     art::flower(cr, at, radius, 8, random.pick(blooms), hex(0xffd24a), random.uniform(0, pi));
                 }
             }},
        };
    }
};

}  // namespace

// The class is local to this file, so other code gets the scene through this function and owns the
// result.
std::unique_ptr<Scene> makeGardenScene() { return std::make_unique<GardenScene>(); }
