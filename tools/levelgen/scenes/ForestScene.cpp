// An old forest in the morning: sunbeams through a deep canopy onto ranks of trunks, a brook
// with stepping stones, ferns, toadstools, a mossy fallen log, bluebells and an owl in its hollow.
#include <cmath>
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Paints a woodland picture with cairo from back to front, starting with a radial glow and three
// ranks of trunks and ending with light, motes and butterflies. The paint method calls the free
// functions in depth order, and they share nothing but the context and one Prng whose draws run on
// from call to call. The glow, the thinner canopy and a gap in the farthest trunks all centre on x
// = 950, so moving the light means changing each of them. Separately, propRegions returns two
// painters for small objects, and makeForestScene builds the scene for other files.
constexpr double pi = std::numbers::pi;
constexpr double W = levelPictureWidth, H = levelPictureHeight;
constexpr double ground = 760;

// Paints a tree from top to bottom, centred on x and flaring to 0.9 of width on each side at the
// root. Plain trees may get one leafy branch and return early; detailed ones get grain, knots and
// moss inside a clip of the same outline.
void trunk(cairo_t* cr, double x, double width, double top, double bottom, Rgb bark, bool detailed, Prng& random) {
    // Lean moves only the top two corners, so the tree tilts while its foot stays where the caller
    // put it.
    const double lean = random.spread(width * 0.3);
    std::vector<Point> outline{{x - width * 0.5 + lean, top}, {x - width * 0.55, bottom - width * 0.4},
                               {x - width * 0.9, bottom}, {x + width * 0.9, bottom}, {x + width * 0.55, bottom - width * 0.4},
                               {x + width * 0.5 + lean, top}};
    draw::polygon(cr, outline);
    draw::linear(cr, {x - width, 0}, {x + width, 0}, {{0, darker(bark, 0.25)}, {0.35, lighter(bark, 0.12)}, {1, darker(bark, 0.35)}});
    cairo_fill(cr);
    if (!detailed) {
        if (random.chance(0.5)) {  // a side branch with a tuft of leaves
            const double side = random.chance(0.5) ? -1 : 1;
            // The branch starts between top + 150 and bottom - 250, so a plain tree must be more
            // than 400 tall. The farthest rank runs from 0 to 720, which gives 150 to 470.
            const Point from{x + lean * 0.5, random.uniform(top + 150, bottom - 250)};
            const Point to = from + Point{side * random.uniform(60, 140), -random.uniform(40, 110)};
            cairo_move_to(cr, from.x, from.y);
            cairo_line_to(cr, to.x, to.y);
            draw::stroke(cr, darker(bark, 0.1), width * 0.3);
            for (int i = 0; i < 9; ++i) {
                draw::leaf(cr, to, random.uniform(0, 2 * pi), width * random.uniform(0.9, 1.5), width * 0.35);
                draw::flat(cr, mix(hex(0x4f8f3a), hex(0x8aba4a), random.uniform()), 0.9);
            }
        }
        return;
    }
    cairo_save(cr);
    // The fill above used up the path, so the outline is laid down again for the clip that keeps
    // grain and moss on the bark.
    draw::polygon(cr, outline);
    cairo_clip(cr);
    // Grain lines scale with the width: 26 for a tree 130 wide, 22 for one of 110.
    for (int i = 0; i < static_cast<int>(width / 5); ++i) {
        const double gx = x - width * 0.5 + random.uniform(0, width);
        cairo_move_to(cr, gx, top);
        // Each line wavers by 3 units either way, and adding i shifts the wave so that neighbours
        // don't run parallel.
        for (double y = top; y < bottom; y += 20) cairo_line_to(cr, gx + 3 * std::sin(y * 0.02 + i), y);
        draw::stroke(cr, darker(bark, 0.45), random.uniform(1, 2.5), 0.6);
    }
    for (int i = 0; i < 3; ++i) {
        const Point knot{x + random.spread(width * 0.3), random.uniform(top + 100, bottom - 80)};
        draw::ellipse(cr, knot, width * 0.1, width * 0.18);
        draw::flat(cr, darker(bark, 0.5), 1, 2, lighter(bark, 0.1));
    }
    for (int i = 0; i < 12; ++i) {  // moss near the roots
        draw::blob(cr, {x + random.spread(width * 0.8), bottom - random.uniform(0, 60)}, random.uniform(8, 20),
                   random.uniform(6, 12), 0.3, random, 6);
        draw::flat(cr, mix(hex(0x6a9a3a), hex(0x9aba4a), random.uniform()), 0.9);
    }
    cairo_restore(cr);
}

// Builds the roof of leaves from three layers of blobs, each lighter than the last and reaching 40
// lower, then scatters single leaves on top.
void canopy(cairo_t* cr, Prng& random) {
    for (int layer = 0; layer < 3; ++layer) {
        const Rgb base = layer == 0 ? hex(0x2e5a30) : layer == 1 ? hex(0x3f7a3a) : hex(0x5a9a44);
        for (int i = 0; i < 70; ++i) {
            const double x = random.uniform(-50, W + 50);
            // Within 260 of x = 950 the blobs are lifted by 70, which thins the roof where the
            // light comes in.
            const double y = random.uniform(-60, 120 + layer * 40) - (std::abs(x - 950) < 260 ? 70 : 0);
            draw::blob(cr, {x, y}, random.uniform(50, 110), random.uniform(35, 70), 0.25, random, 9);
            draw::flat(cr, mix(base, darker(base, 0.3), random.uniform()), 1);
        }
    }
    for (int i = 0; i < 500; ++i) {
        const Point at{random.uniform(0, W), random.uniform(0, 200)};
        // Single leaves near the opening are dropped once they are below y = 60. The position has
        // been drawn by then, so a skipped leaf still uses up random values.
        if (std::abs(at.x - 950) < 200 && at.y > 60) continue;
        draw::leaf(cr, at, random.uniform(0, 2 * pi), random.uniform(14, 26), random.uniform(4, 8));
        draw::flat(cr, mix(hex(0x4f8f3a), hex(0x9acb5a), random.uniform()), 0.9);
    }
}

void sunbeams(cairo_t* cr, Prng& random) {
    for (int i = 0; i < 7; ++i) {
        const double x = 700 + i * 90 + random.spread(30);
        const double w = random.uniform(30, 80);
        // Each beam slants left by 500 on its way down and triples in width: with w = 50 it spans
        // x to x + 50 at the top and x - 500 to x - 350 at the bottom.
        draw::polygon(cr, {{x, 0}, {x + w, 0}, {x + w - 500 + w * 2, H}, {x - 500, H}});
        // The fade runs down the full height, so beams are strongest at the top and vanish at the
        // lower edge. Where they overlap, the light adds up.
        draw::linear(cr, {0, 0}, {0, H}, {{0, hex(0xfff4c0), 0.28}, {1, hex(0xfff4c0), 0}});
        cairo_fill(cr);
    }
}

// Draws one frond from base, with angle in radians where -pi/2 points straight up. It places 15
// points along a curved rib, sets a pair of leaflets at each point but the first, and strokes the
// rib last so that it covers the joins.
void fern(cairo_t* cr, Point base, double length, double angle, Rgb colour) {
    std::vector<Point> rib;
    for (int k = 0; k <= 14; ++k) {
        const double t = k / 14.0;
        // The direction turns by up to 0.9 radians along the frond, leftwards if it starts left of
        // upright and otherwise rightwards, so fronds droop outwards.
        const double a = angle + t * 0.9 * (angle < -pi / 2 ? -1 : 1);
        rib.push_back(base + Point{std::cos(a) * length * t, std::sin(a) * length * t});
    }
    // Starts at 1 because each leaflet takes its direction from the point before.
    for (std::size_t k = 1; k < rib.size(); ++k) {
        const Point d = rib[k] - rib[k - 1];
        const double dir = std::atan2(d.y, d.x);
        // The sine makes leaflets short at the base, longest near k = 9 and middling at the tip.
        // For length 200 they measure about 8 at k = 1, 44 at the peak and 27 at k = 14. The cast
        // prevents a whole-number division that would give 0 for each k.
        const double size = length * 0.22 * std::sin(pi * (1 - static_cast<double>(k) / rib.size() * 0.85));
        for (double side : {-1.0, 1.0}) {
            draw::leaf(cr, rib[k], dir + side * 1.2, size, size * 0.22);
            draw::flat(cr, k % 2 ? colour : lighter(colour, 0.12), 1, 0.8, darker(colour, 0.35));
        }
    }
    draw::smoothOpen(cr, rib);
    draw::stroke(cr, darker(colour, 0.35), 2);
}

void fernClump(cairo_t* cr, Point base, double size, Prng& random) {
    const Rgb colour = mix(hex(0x4f9a3a), hex(0x7aba4a), random.uniform());
    for (int i = 0; i < 7; ++i) {
        // Seven fronds fan out around upright in steps of 0.32 radians, reaching 0.96 to either
        // side before jitter. They share one colour, so the clump reads as a single plant.
        fern(cr, base, size * random.uniform(0.7, 1), -pi / 2 + (i - 3) * 0.32 + random.spread(0.1), colour);
    }
}

// Draws stem, then cap, growing up from base with all parts scaled by size. Only red caps get
// spots, so the two kinds take different amounts from random.
void toadstool(cairo_t* cr, Point base, double size, bool red, Prng& random) {
    draw::groundShadow(cr, base, size * 0.8, size * 0.15);
    cairo_move_to(cr, base.x - size * 0.16, base.y);
    cairo_curve_to(cr, base.x - size * 0.12, base.y - size * 0.4, base.x - size * 0.16, base.y - size * 0.6, base.x - size * 0.12, base.y - size * 0.75);
    cairo_line_to(cr, base.x + size * 0.12, base.y - size * 0.75);
    cairo_curve_to(cr, base.x + size * 0.16, base.y - size * 0.6, base.x + size * 0.12, base.y - size * 0.4, base.x + size * 0.16, base.y);
    cairo_close_path(cr);
    draw::shaded(cr, hex(0xf3ead6), 1.5);
    // The cap's rim is at 0.72 of size while the stem reaches 0.75, so the cap covers the stem's
    // top edge; at size 50 that is 36 against 37.5.
    const Point cap{base.x, base.y - size * 0.72};
    cairo_move_to(cr, cap.x - size * 0.55, cap.y);
    cairo_curve_to(cr, cap.x - size * 0.5, cap.y - size * 0.55, cap.x + size * 0.5, cap.y - size * 0.55, cap.x + size * 0.55, cap.y);
    cairo_curve_to(cr, cap.x + size * 0.3, cap.y + size * 0.08, cap.x - size * 0.3, cap.y + size * 0.08, cap.x - size * 0.55, cap.y);
    cairo_close_path(cr);
    draw::shaded(cr, red ? hex(0xd93a2e) : hex(0xa86a3a), 1.5, 0.22);
    if (red) {
        for (int i = 0; i < 6; ++i) {
            draw::ellipse(cr, cap + Point{random.spread(size * 0.38), -random.uniform(size * 0.08, size * 0.32)},
                          size * 0.06, size * 0.045);
            draw::flat(cr, hex(0xfff8ee));
        }
    }
}

// Draws a fallen trunk lying level, where left is the middle of its left end and not a corner. It
// shares its name with the maths function and is told apart by its parameters.
void log(cairo_t* cr, Point left, double length, double radius, Prng& random) {
    draw::groundShadow(cr, left + Point{length / 2, radius}, length * 0.6, 20);
    draw::rect(cr, left.x, left.y - radius, length, 2 * radius);
    draw::linear(cr, {0, left.y - radius}, {0, left.y + radius}, {{0, hex(0x8a6a48)}, {0.5, hex(0x6a4a30)}, {1, hex(0x3e2a1a)}});
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        const double y = left.y - radius + random.uniform(0.1, 0.9) * 2 * radius;
        cairo_move_to(cr, left.x + random.uniform(0, 60), y);
        // A bark line starts at most 60 in and runs at most length - 60, so it can't pass the
        // right end. The range also needs length to be at least 160; the scene passes 520.
        cairo_rel_line_to(cr, random.uniform(100, length - 60), random.spread(4));
        draw::stroke(cr, hex(0x3e2a1a), 1.5, 0.5);
    }
    for (int i = 0; i < 30; ++i) {
        draw::blob(cr, {left.x + random.uniform(0, length), left.y - radius + random.uniform(-4, 10)}, random.uniform(10, 26),
                   random.uniform(6, 12), 0.3, random, 6);
        draw::flat(cr, mix(hex(0x6a9a3a), hex(0xa4c454), random.uniform()));
    }
    const Point end{left.x + length, left.y};
    // The cut face is less than half as wide as it is high, so the round end looks turned partly
    // away.
    draw::ellipse(cr, end, radius * 0.45, radius);
    draw::flat(cr, hex(0xd8b888), 1, 2, hex(0x5a3c25));
    // Draws rings at 0.8, 0.6, 0.4 and 0.2. The limit of 0.1 lies well between the last ring and
    // zero, so rounding in the repeated subtraction can't add or lose one.
    for (double k = 0.8; k > 0.1; k -= 0.2) {
        draw::ellipse(cr, end, radius * 0.45 * k, radius * k);
        draw::stroke(cr, hex(0xa8865a), 1.5);
    }
}

// Samples both banks at 17 depths into left and right, where equal indexes face each other across
// the water. The outline, the bank rocks and the stepping stones all rely on that pairing.
void brook(cairo_t* cr, Prng& random) {
    std::vector<Point> left, right;
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        const double y = ground + 10 + t * (H - ground);
        const double cx = 980 + 160 * std::sin(t * 3.2) - 260 * t;
        // Squaring t keeps the far water narrow and widens it quickly towards the viewer: the half
        // width is 30 at the top, 77.5 midway and 220 at the bottom.
        const double half = 30 + 190 * t * t;
        left.push_back({cx - half, y});
        right.push_back({cx + half, y});
    }
    std::vector<Point> outline(left.begin(), left.end());
    // This point below the picture, between the two banks, carries the rounded closing of the
    // shape past the lower edge. The right bank is then added in reverse so the outline runs round
    // in one loop.
    outline.push_back({right.back().x, H + 40});
    outline.insert(outline.end(), right.rbegin(), right.rend());
    draw::smoothClosed(cr, outline);
    draw::linear(cr, {0, ground}, {0, H}, {{0, hex(0xbfe6d8)}, {0.4, hex(0x5fa8a0)}, {1, hex(0x2f6a70)}});
    cairo_fill(cr);
    cairo_save(cr);
    draw::smoothClosed(cr, outline);
    cairo_clip(cr);
    for (int i = 0; i < 260; ++i) {
        const double y = random.uniform(ground, H);
        // Ripples are scattered over the whole width and the clip keeps those on the water, so the
        // number that can be seen varies.
        const double x = random.uniform(0, W);
        cairo_move_to(cr, x, y);
        // Ripples lengthen with nearness, from 30 units at the far end to 60 when y is 300 below
        // ground.
        cairo_rel_curve_to(cr, 8, -3, 22, -3, 30 + (y - ground) * 0.1, 0);
        draw::stroke(cr, hex(0xeafff8), random.uniform(1, 2.5), 0.5);
    }
    cairo_restore(cr);
    for (int i = 0; i < 16; ++i) {  // stones along the banks and across
        const int k = random.below(static_cast<int>(left.size()));
        const Point at = random.chance(0.5) ? left[k] : right[k];
        art::rock(cr, at + Point{random.spread(10), 6}, random.uniform(30, 70), random.uniform(18, 34),
                  mix(hex(0x8a8a80), hex(0x6a7a70), random.uniform()), random);
    }
    for (int i = 0; i < 4; ++i) {
        const double t = 0.55 + i * 0.1;
        // The values of t give indexes 8, 10, 12 and 13, all within the 17 samples. The stones sit
        // 0.2, 0.4, 0.6 and 0.8 of the way over, so they cross from left to right while coming
        // nearer.
        const Point a = left[static_cast<int>(t * 16)], b = right[static_cast<int>(t * 16)];
        art::rock(cr, a + (b - a) * (0.2 + 0.2 * i) + Point{0, 10}, 60, 26, hex(0x9a9a8c), random);
    }
}

void bluebells(cairo_t* cr, Point base, double height, Prng& random) {
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, base.x, base.y - height * 0.6, base.x + height * 0.25, base.y - height, base.x + height * 0.4, base.y - height * 0.9);
    draw::stroke(cr, hex(0x3f7a3a), 2);
    for (int i = 0; i < 4; ++i) {
        const double t = 0.45 + i * 0.15;
        // Bells are placed by a straight-line estimate of the stem's course and hang 8 below it.
        // At height 60 the first is about 11 to the right of base and 39 above it.
        const Point at{base.x + height * 0.4 * t, base.y - height * (0.65 + 0.3 * t) + 8};
        draw::polygon(cr, {at + Point{-5, -4}, at + Point{5, -4}, at + Point{7, 7}, at + Point{-7, 7}});
        draw::flat(cr, mix(hex(0x6a6ae0), hex(0x9a7ae8), random.uniform()), 1, 1, hex(0x3a3a90));
    }
}

// Paints the dark hollow first and the bird inside it, with ears and eyes mirrored by side. It
// takes nothing from random, so it can be changed without disturbing the rest of the picture.
void owl(cairo_t* cr, Point at) {
    draw::ellipse(cr, at + Point{0, 8}, 46, 62);
    draw::flat(cr, hex(0x1e140c));
    draw::ellipse(cr, at + Point{0, 14}, 30, 40);
    draw::shaded(cr, hex(0xa8865a), 1.5);
    draw::ellipse(cr, at + Point{0, 26}, 18, 22);
    draw::flat(cr, hex(0xe8d4a8));
    for (double side : {-1.0, 1.0}) {
        draw::circle(cr, at + Point{side * 13, -2}, 11);
        draw::flat(cr, hex(0xfff4c8), 1, 1.5, hex(0x5a3c25));
        draw::circle(cr, at + Point{side * 13, -2}, 5);
        draw::flat(cr, hex(0x1a1a1a));
        draw::polygon(cr, {at + Point{side * 8, -18}, at + Point{side * 26, -34}, at + Point{side * 24, -12}});
        draw::flat(cr, hex(0x8a6a48));
    }
    draw::polygon(cr, {at + Point{-4, 6}, at + Point{4, 6}, at + Point{0, 14}});
    draw::flat(cr, hex(0xf2b632));
}

void vine(cairo_t* cr, Point top, double length, Prng& random) {
    std::vector<Point> stem;
    // Using top.x as the phase makes vines in different places sway differently. It also means the
    // first point can lie up to 18 units to the side of top.
    for (int k = 0; k <= 10; ++k) stem.push_back(top + Point{18 * std::sin(k * 0.8 + top.x), length * k / 10});
    draw::smoothOpen(cr, stem);
    draw::stroke(cr, hex(0x3f6a2a), 2.5);
    for (std::size_t k = 1; k < stem.size(); ++k) {
        for (double side : {-1.0, 1.0}) {
            draw::leaf(cr, stem[k], pi / 2 + side * 1.1 + random.spread(0.3), random.uniform(14, 22), 6);
            draw::flat(cr, mix(hex(0x5a9a3a), hex(0x9acb5a), random.uniform()), 1, 0.8, hex(0x2f5a22));
        }
    }
}

class ForestScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0x666f'7265'7374; }

    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        // Covers the whole picture, so it has to come first. The bright centre at x = 950 lies
        // behind the opening in the leaves.
        draw::radial(cr, {950, 380}, 1100, {{0, hex(0xf6f0c0)}, {0.25, hex(0xb8d8a0)}, {0.6, hex(0x5a8a5a)}, {1, hex(0x1f3a2a)}});
        cairo_paint(cr);
        for (int layer = 0; layer < 3; ++layer) {
            const Rgb bark = layer == 0 ? hex(0xa8c8b0) : layer == 1 ? hex(0x7a9a7a) : hex(0x4f6a4f);
            // Nearer ranks have fewer but thicker trees: 26, 19 and 12 of them, with widths scaled
            // by 1, 1.8 and 2.6 and darker bark each time.
            const int count = 26 - layer * 7;
            for (int i = 0; i < count; ++i) {
                const double x = random.uniform(0, W);
                // Leaves a gap 160 wide in the farthest rank so the glow shows through. A skipped
                // tree is not replaced, so that rank may have fewer than 26.
                if (layer == 0 && std::abs(x - 950) < 80) continue;
                trunk(cr, x, random.uniform(14, 26) * (1 + layer * 0.8), 0, ground - 40 + layer * 25, bark, false, random);
            }
            if (layer == 1) {
                // Painted between the second and third ranks, so the hills cover the feet of the
                // first two while the third stands in front. The third ends at 770, which the
                // ground from 760 hides.
                art::hills(cr, W, ground - 30, H, 20, 200, hex(0x8ab878), hex(0x6a9a5a), Noise(44));
            }
        }
        canopy(cr, random);
        for (int i = 0; i < 9; ++i) vine(cr, {random.uniform(300, 1250), random.uniform(90, 170)}, random.uniform(160, 380), random);
        // The ground goes over everything so far, and litter, grass and flowers then build up on
        // it.
        draw::rect(cr, 0, ground, W, H - ground);
        draw::linear(cr, {0, ground}, {0, H}, {{0, hex(0x7aa04a)}, {0.5, hex(0x5a7a34)}, {1, hex(0x3a4a22)}});
        cairo_fill(cr);
        art::speckles(cr, {0, ground, W, H}, 900, 4, hex(0x8a6a3a), 0.5, random);
        for (int i = 0; i < 700; ++i) {
            const Point at{random.uniform(0, W), random.uniform(ground, H)};
            draw::leaf(cr, at, random.uniform(0, 2 * pi), random.uniform(10, 20), random.uniform(4, 7));
            draw::flat(cr, mix(hex(0xc8862a), hex(0x8a4a22), random.uniform()), 0.9);
        }
        art::grassField(cr, {0, ground, W, H}, 2500, 16, hex(0x3f6a2a), hex(0x9aca5a), random);
        for (int i = 0; i < 14; ++i) {
            toadstool(cr, {random.uniform(40, W - 40), random.uniform(ground + 40, H - 20)}, random.uniform(30, 70),
                      random.chance(0.6), random);
        }
        for (int i = 0; i < 40; ++i) bluebells(cr, {random.uniform(0, W), random.uniform(ground + 20, H)}, random.uniform(40, 70), random);
        // The water follows the ground plants because it must cover those that were scattered
        // across its course.
        brook(cr, random);
        // The two near trees begin above the picture, so their cut tops never show. This one has
        // to come before the owl, whose hollow lies on its bark.
        trunk(cr, 230, 130, -20, ground + 160, hex(0x6a4a32), true, random);
        owl(cr, {220, 330});
        trunk(cr, 1330, 110, -20, ground + 120, hex(0x5a4230), true, random);
        log(cr, {80, 1010}, 520, 58, random);
        // These clumps have fixed places and random sizes, and come after the log and near trees
        // so that they stand in front.
        for (const Point base : {Point{560, 900}, Point{1250, 960}, Point{40, 1160}, Point{1480, 1150}, Point{880, 860}}) {
            fernClump(cr, base, random.uniform(150, 220), random);
        }
        for (int i = 0; i < 60; ++i) {  // leaves drifting down through the light
            draw::leaf(cr, {random.uniform(0, W), random.uniform(180, 760)}, random.uniform(0, 2 * pi), random.uniform(12, 20), 5);
            draw::flat(cr, mix(hex(0xd8962a), hex(0xa8c84a), random.uniform()), 0.9);
        }
        // Beams follow the scenery so that they tint all of it, while the motes and butterflies
        // after them keep their full colour.
        sunbeams(cr, random);
        for (int i = 0; i < 40; ++i) {
            const Point at{random.uniform(0, W), random.uniform(200, 1000)};
            art::glow(cr, at, random.uniform(8, 16), hex(0xfff7b0), 0.7);
        }
        for (int i = 0; i < 4; ++i) {
            art::butterfly(cr, {random.uniform(300, 1300), random.uniform(500, 900)}, random.uniform(24, 36),
                           random.spread(0.6), hex(0xf2b632), hex(0x3a2a20));
        }
    }

    std::vector<PropRegion> propRegions() const override {
        // The first painter draws a fern on the ground, the second loose leaves over the whole
        // picture. Neither captures anything, so the returned list doesn't depend on the scene
        // object.
        return {
            {{0, ground, W, H}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                 // Starting from the lower left and growing up to the right keeps the frond
                 // roughly centred on at. For radius 20 it starts 20 left and 20 below and is 44
                 // long.
                 fern(cr, at + Point{-radius, radius}, radius * 2.2, -pi / 4 + random.spread(0.4), hex(0x5aa040));
             }},
            {{0, 0, W, H}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                 // Three leaves share one point and turn at random, so together they look like a
                 // small cluster.
                 for (int i = 0; i < 3; ++i) {
                     draw::leaf(cr, at, random.uniform(0, 2 * pi), radius * 1.4, radius * 0.5);
                     draw::shaded(cr, mix(hex(0xd8962a), hex(0x9a4a22), random.uniform()), 1.2);
                 }
             }},
        };
    }
};

}  // namespace

std::unique_ptr<Scene> makeForestScene() { return std::make_unique<ForestScene>(); }
