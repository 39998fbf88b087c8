// A mountain village on a snowy evening: a pink and violet sky over white peaks, snow-roofed
// houses with glowing windows and smoking chimneys, a church, a frozen pond, a snowman, lamps and
// falling snow.
#include <cmath>
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Paints a snowy village at dusk with cairo, from the far distance to the falling snow in front.
// WinterVillageScene::paint alternates snow hills with what stands on them, so each nearer hill
// covers the feet of the row behind it. The helpers share the snow colours and draw around a base
// point at ground level, and a single Prng passes through them in call order, so changing one
// random draw alters the later ones. The flake helper is used both for the snowfall and for the
// props offered by propRegions.
constexpr double pi = std::numbers::pi;
constexpr double W = levelPictureWidth, H = levelPictureHeight;
constexpr Rgb snow{0.96, 0.97, 1.0};
// The shadow tone paired with snow. Hills, snowman and snow lump props shade towards it, so
// changing it shifts them all together.
const Rgb snowShade = hex(0xb8c4e8);

const std::vector<Rgb> walls{hex(0xc0504d), hex(0xe8c07a), hex(0x6f9fc8), hex(0x9a6a4a), hex(0xe89a6a), hex(0x7a9a6a)};

// Covers the picture down to y = 620 and no further; the hills painted later have to fill the
// rest.
void sky(cairo_t* cr, Prng& random) {
    draw::linear(cr, {0, 0}, {0, 620}, {{0, hex(0x1c2454)}, {0.45, hex(0x5a4f92)}, {0.8, hex(0xe29aae)}, {1, hex(0xffd2a8)}});
    draw::rect(cr, 0, 0, W, 620);
    cairo_fill(cr);
    for (int i = 0; i < 220; ++i) {
        // The power crowds stars towards the top: a draw of 0.5 becomes about 0.33 and lands near
        // y = 109 instead of 165. None falls below 330, where the sky grows paler.
        draw::circle(cr, {random.uniform(0, W), std::pow(random.uniform(), 1.6) * 330}, random.uniform(0.6, 1.7));
        draw::flat(cr, hex(0xffffff), random.uniform(0.3, 0.9));
    }
    art::glow(cr, {1230, 130}, 160, hex(0xfff6d8), 0.3);
    // a crescent: the moon's disc with an offset disc cut away
    cairo_push_group(cr);
    draw::circle(cr, {1230, 130}, 48);
    draw::flat(cr, hex(0xfff6d8));
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The cutting disc is smaller and sits up and to the right, which leaves the lit edge at the
    // lower left.
    draw::circle(cr, {1252, 116}, 42);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void mountains(cairo_t* cr, Prng& random) {
    struct Peak {
        // Here x is the summit's centre line, top its y, and half the half width at the foot.
        double x, top, half;
    };
    const Peak peaks[] = {{120, 250, 320}, {520, 200, 360}, {900, 280, 300}, {1250, 220, 380}, {1520, 300, 260}};
    for (const Peak& p : peaks) {
        const double base = 560;
        // The shoulders differ on purpose, at 0.3 of the half width on the left and 0.4 on the
        // right, so the peaks are not symmetrical.
        const std::vector<Point> outline{{p.x - p.half, base}, {p.x - p.half * 0.3, p.top + 60}, {p.x, p.top},
                                         {p.x + p.half * 0.4, p.top + 80}, {p.x + p.half, base}};
        draw::polygon(cr, outline);
        // Both ends have y = 0, so the gradient runs purely sideways and leaves the right flank in
        // shade.
        draw::linear(cr, {p.x - p.half, 0}, {p.x + p.half, 0}, {{0, hex(0x8a86c0)}, {0.5, hex(0x6a64a8)}, {1, hex(0x4a4a88)}});
        cairo_fill(cr);
        // the snow cap: the peak above a ragged line
        cairo_save(cr);
        draw::polygon(cr, outline);
        // The cap polygon is a wide slab that ignores the slopes; clipping to the outline trims it
        // to the mountain.
        cairo_clip(cr);
        const double capY = p.top + (base - p.top) * 0.38;
        std::vector<Point> cap{{p.x - p.half, p.top - 10}, {p.x + p.half, p.top - 10}};
        // Runs from right to left because the two starting corners end at the right; going the
        // other way would make the polygon cross itself. There are 13 points, from t = 1 to about
        // 0.04, and the last term tilts the line so that it hangs lower on the right.
        for (double t = 1; t >= 0; t -= 0.08) {
            cap.push_back({p.x - p.half + t * 2 * p.half, capY + random.spread(26) + (t - 0.5) * 30});
        }
        draw::polygon(cr, cap);
        draw::linear(cr, {p.x - p.half * 0.3, 0}, {p.x + p.half * 0.4, 0}, {{0, hex(0xfdfdff)}, {0.55, hex(0xe4e4f8)}, {1, hex(0xb4b4e0)}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Passes the bottom of the picture as the lower limit, so a hill covers older layers under its
// crest. Calls must go from far to near, as paint does with 590, 680 and 800.
void snowHill(cairo_t* cr, double baseY, double amplitude, double wavelength, Rgb lit, const Noise& noise) {
    art::hills(cr, W, baseY, H, amplitude, wavelength, lit, mix(lit, snowShade, 0.6), noise);
}

// Spacing must be above zero, as it is the only thing that moves x forward. With 60 the gaps vary
// from 36 to 84, and the random start keeps the row from lining up with the picture's edge.
void pineRow(cairo_t* cr, double baseY, double height, double spacing, Rgb needles, Prng& random) {
    for (double x = random.uniform(0, spacing); x < W; x += spacing * random.uniform(0.6, 1.4)) {
        art::pineTree(cr, {x, baseY + random.spread(6)}, height * random.uniform(0.75, 1.2), needles, true, random);
    }
}

// Seven puffs climb 22 at a time, swell from radius 8 to 29 and fade from 0.45 to 0.15. The
// opacity would reach zero at i = 9, which limits how far the plume can be lengthened.
void smoke(cairo_t* cr, Point from, Prng& random) {
    for (int i = 0; i < 7; ++i) {
        const Point at = from + Point{i * 9 + 8 * std::sin(i * 1.3), -i * 22.0};
        draw::circle(cr, at, 8 + i * 3.5);
        draw::flat(cr, hex(0xe8e4f4), 0.45 - i * 0.05);
    }
}

// The base is the bottom left corner. Sizes follow scale, so 0.8 gives a house of 120 by 136.
void cottage(cairo_t* cr, Point base, double scale, Prng& random) {
    const double w = 150 * scale, h = 170 * scale;
    art::house(cr, base, w, h, {random.pick(walls), hex(0x6a4a5a), hex(0xf4f0e8), hex(0x3a3a5a), true, true}, random);
    // The start of the smoke is worked out here from the same w and h that are given to
    // art::house. It has to stay in step with where that function puts the chimney.
    smoke(cr, {base.x + w * 0.73, base.y - h * 0.95}, random);
    // A drift half as wide again as the house hides the hard line where the wall meets the ground.
    draw::ellipse(cr, {base.x + w / 2, base.y + 2}, w * 0.75, 10 * scale);
    draw::flat(cr, snow);
}

// The base is the bottom left of the nave. The tower spans 130 to 190 and is painted after the 170
// wide nave, so it covers the nave's right end and part of the roof.
void church(cairo_t* cr, Point base) {
    draw::rect(cr, base.x, base.y - 150, 170, 150);
    draw::shaded(cr, hex(0xeee4d4), 2, 0.1);
    draw::polygon(cr, {{base.x - 12, base.y - 150}, {base.x + 85, base.y - 230}, {base.x + 182, base.y - 150}});
    draw::shaded(cr, hex(0x5a4a6a), 2);
    // The outline goes over the ridge and returns a little lower, leaving a band of snow along
    // both slopes while the roof colour stays visible below.
    draw::polygon(cr, {{base.x - 12, base.y - 150}, {base.x + 85, base.y - 234}, {base.x + 182, base.y - 150}, {base.x + 160, base.y - 160},
                       {base.x + 85, base.y - 218}, {base.x + 10, base.y - 160}});
    draw::flat(cr, snow);
    draw::rect(cr, base.x + 130, base.y - 290, 60, 290);
    draw::shaded(cr, hex(0xf4ece0), 2, 0.1);
    draw::polygon(cr, {{base.x + 122, base.y - 290}, {base.x + 160, base.y - 420}, {base.x + 198, base.y - 290}});
    draw::shaded(cr, hex(0x5a4a6a), 2);
    draw::polygon(cr, {{base.x + 150, base.y - 385}, {base.x + 160, base.y - 420}, {base.x + 170, base.y - 385}});
    draw::flat(cr, snow);
    cairo_move_to(cr, base.x + 160, base.y - 420);
    cairo_line_to(cr, base.x + 160, base.y - 450);
    cairo_move_to(cr, base.x + 150, base.y - 440);
    cairo_line_to(cr, base.x + 170, base.y - 440);
    draw::stroke(cr, hex(0xe8c060), 3);
    for (double x : {base.x + 20, base.x + 65}) {
        // The glow comes before the window, so the light spreads over the wall but the pane keeps
        // a crisp edge.
        art::glow(cr, {x + 15, base.y - 80}, 50, hex(0xffd27a), 0.45);
        cairo_move_to(cr, x, base.y - 50);
        cairo_line_to(cr, x, base.y - 100);
        // The arc begins exactly where the left side ended, at (x, base.y - 100), so it continues
        // the outline without an extra line and closes the arch at x + 30.
        cairo_arc(cr, x + 15, base.y - 100, 15, pi, 2 * pi);
        cairo_line_to(cr, x + 30, base.y - 50);
        cairo_close_path(cr);
        draw::linear(cr, {0, base.y - 115}, {0, base.y - 50}, {{0, hex(0xfff0b0)}, {1, hex(0xffa04a)}});
        cairo_fill(cr);
    }
    draw::circle(cr, {base.x + 160, base.y - 240}, 16);
    draw::flat(cr, hex(0xfff0c8), 1, 3, hex(0x5a4a6a));
    cairo_move_to(cr, base.x + 152, base.y - 246);
    cairo_line_to(cr, base.x + 160, base.y - 240);
    cairo_line_to(cr, base.x + 170, base.y - 248);
    draw::stroke(cr, hex(0x3a2a3a), 2);
}

void pond(cairo_t* cr, Point c, Prng& random) {
    draw::ellipse(cr, c, 260, 70);
    draw::linear(cr, {0, c.y - 70}, {0, c.y + 70}, {{0, hex(0xcfe0f8)}, {1, hex(0x8ab0dc)}});
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const Point a = c + Point{random.spread(200), random.spread(40)};
        cairo_move_to(cr, a.x, a.y);
        cairo_rel_curve_to(cr, 30, -20, 80, -20, random.uniform(80, 140), random.spread(20));
        draw::stroke(cr, hex(0xf4f8ff), 1.5, 0.8);
    }
    // The earlier fill used up the path, so the ellipse is built again. The 10 wide snow rim lies
    // half inside and half outside and covers the edge of the ice.
    draw::ellipse(cr, c, 260, 70);
    draw::stroke(cr, snow, 10);
}

void snowman(cairo_t* cr, Point base) {
    draw::groundShadow(cr, base, 90, 14, 0.2);
    // Pairs give the height offset and radius, from the bottom ball to the head. The first reaches
    // up to 122 and the second starts at 114, so each ball overlaps the one before it and must be
    // painted after it.
    for (const auto& [dy, r] : {std::pair{-60.0, 62.0}, std::pair{-160.0, 46.0}, std::pair{-238.0, 34.0}}) {
        draw::circle(cr, base + Point{0, dy}, r);
        draw::radial(cr, base + Point{-r * 0.3, dy - r * 0.3}, r * 1.4, {{0, snow}, {0.7, hex(0xe4e8f8)}, {1, snowShade}});
        // Keeps the circle as the current path so that the outline below can reuse it.
        cairo_fill_preserve(cr);
        draw::stroke(cr, hex(0x9aa6d4), 2);
    }
    for (double dy : {-140.0, -170.0, -110.0}) {
        draw::circle(cr, base + Point{0, dy}, 5);
        draw::flat(cr, hex(0x2a2a3a));
    }
    for (double dx : {-12.0, 12.0}) {
        draw::circle(cr, base + Point{dx, -246}, 4.5);
        draw::flat(cr, hex(0x2a2a3a));
    }
    draw::polygon(cr, {base + Point{0, -238}, base + Point{40, -230}, base + Point{0, -230}});
    draw::flat(cr, hex(0xf28c28));
    // scarf and hat
    draw::roundedRect(cr, base.x - 40, base.y - 210, 80, 16, 8);
    draw::shaded(cr, hex(0xd62839), 1.5);
    draw::polygon(cr, {base + Point{18, -200}, base + Point{34, -200}, base + Point{40, -150}, base + Point{22, -152}});
    draw::shaded(cr, hex(0xd62839), 1.5);
    draw::rect(cr, base.x - 42, base.y - 274, 84, 10);
    draw::rect(cr, base.x - 28, base.y - 330, 56, 58);
    draw::flat(cr, hex(0x22222e));
    draw::rect(cr, base.x - 28, base.y - 290, 56, 8);
    draw::flat(cr, hex(0x2a9d8f));
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, base.x + side * 40, base.y - 170);
        cairo_line_to(cr, base.x + side * 110, base.y - 220);
        // The twig starts at (90, -205), which lies on the arm's line, so it appears to branch off
        // it. Multiplying by side mirrors the whole arm.
        cairo_move_to(cr, base.x + side * 90, base.y - 205);
        cairo_line_to(cr, base.x + side * 100, base.y - 235);
        draw::stroke(cr, hex(0x5a3a25), 5);
    }
}

// Painting order matters: the glow lies over the post, and the lantern lies over the glow, so the
// glass stays bright and sharp.
void lamp(cairo_t* cr, Point base) {
    draw::rect(cr, base.x - 4, base.y - 200, 8, 200);
    draw::flat(cr, hex(0x2a2a3a));
    art::glow(cr, {base.x, base.y - 215}, 110, hex(0xffd98a), 0.55);
    draw::roundedRect(cr, base.x - 14, base.y - 236, 28, 36, 5);
    draw::flat(cr, hex(0xfff2c0), 1, 3, hex(0x2a2a3a));
    draw::polygon(cr, {{base.x - 20, base.y - 236}, {base.x, base.y - 254}, {base.x + 20, base.y - 236}});
    draw::flat(cr, snow);
}

void sled(cairo_t* cr, Point base) {
    cairo_move_to(cr, base.x - 70, base.y);
    cairo_line_to(cr, base.x + 60, base.y);
    cairo_curve_to(cr, base.x + 85, base.y, base.x + 90, base.y - 25, base.x + 72, base.y - 30);
    draw::stroke(cr, hex(0x8a2a2a), 5);
    for (double x : {-50.0, 40.0}) {
        cairo_move_to(cr, base.x + x, base.y);
        cairo_line_to(cr, base.x + x, base.y - 24);
    }
    draw::stroke(cr, hex(0x8a2a2a), 5);
    draw::rect(cr, base.x - 64, base.y - 34, 120, 12);
    draw::shaded(cr, hex(0xc88a4a), 1.5);
    const Rgb wraps[] = {hex(0x2a9d8f), hex(0xe9c46a), hex(0xd62839)};
    for (int i = 0; i < 3; ++i) {
        const double w = 34, x = base.x - 56 + i * 38;
        // Heights fall through 34, 28 and 22, and the top moves down by the same 6, so all three
        // parcels rest on the board at base.y - 34. The pitch of 38 leaves gaps of 4 between them.
        draw::rect(cr, x, base.y - 34 - w + i * 6, w, w - i * 6);
        draw::shaded(cr, wraps[i], 1.5);
        draw::rect(cr, x + w / 2 - 3, base.y - 34 - w + i * 6, 6, w - i * 6);
        draw::flat(cr, hex(0xfff4d8));
    }
}

// Posts stand every 40 from the start, stopping before the end: 0 to 700 puts the last one at 680,
// while the rails run the full length. The rails come second and so pass in front of the posts.
void fence(cairo_t* cr, double y, double from, double to) {
    for (double x = from; x < to; x += 40) {
        draw::rect(cr, x, y - 60, 10, 60);
        draw::shaded(cr, hex(0x7a5a3a), 1.2);
        draw::ellipse(cr, {x + 5, y - 62}, 9, 5);
        draw::flat(cr, snow);
    }
    for (double dy : {-45.0, -20.0}) {
        draw::rect(cr, from, y + dy, to - from, 6);
        draw::shaded(cr, hex(0x8a6a4a), 1);
    }
    // The snow line is 4 wide around y - 47, so its lower edge meets the top of the upper rail at
    // y - 45.
    cairo_move_to(cr, from, y - 47);
    cairo_line_to(cr, to, y - 47);
    draw::stroke(cr, snow, 4);
}

void footprints(cairo_t* cr, Point from, Point to, double bend) {
    // The distance must be at least 34, because steps is the divisor for t below. From (560, 1200)
    // to (900, 1000) is about 394, which gives 11 steps and 12 prints.
    const int steps = static_cast<int>(distance(from, to) / 34);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // The sine is zero at both ends and 1 in the middle, so the trail still meets its end
        // points; a bend of 60 swings it 60 to the right halfway, a negative one to the left.
        const Point at{from.x + (to.x - from.x) * t + bend * std::sin(t * pi), from.y + (to.y - from.y) * t};
        const double side = i % 2 ? 7 : -7;
        const double size = 4 + 4 * t;
        draw::ellipse(cr, at + Point{side, 0}, size * 0.6, size);
        draw::flat(cr, hex(0xaab4e0), 0.8);
    }
}

// Snow is placed between 0.42 and 0.55 of the width above the base, near the top of a bush asked
// to be 0.6 high. The berries come later, so some may lie on the snow.
void hollyBush(cairo_t* cr, Point base, double width, Prng& random) {
    art::bush(cr, base, width, width * 0.6, hex(0x2f6a4a), random);
    for (int i = 0; i < 6; ++i) {  // snow on top
        draw::ellipse(cr, base + Point{random.spread(width * 0.35), -width * random.uniform(0.42, 0.55)}, width * 0.14, width * 0.05);
        draw::flat(cr, snow);
    }
    for (int i = 0; i < 10; ++i) {
        draw::circle(cr, base + Point{random.spread(width * 0.4), -random.uniform(width * 0.08, width * 0.45)}, 4.5);
        draw::shaded(cr, hex(0xd62839), 1, 0.3);
    }
}

void birdHouse(cairo_t* cr, Point base) {
    draw::rect(cr, base.x - 5, base.y - 150, 10, 150);
    draw::shaded(cr, hex(0x7a5a3a), 1.2);
    draw::rect(cr, base.x - 30, base.y - 210, 60, 60);
    draw::shaded(cr, hex(0xc0504d), 1.5);
    draw::polygon(cr, {{base.x - 40, base.y - 206}, {base.x, base.y - 246}, {base.x + 40, base.y - 206}});
    draw::shaded(cr, hex(0x6a4a5a), 1.5);
    // The last corner dips back to 236 under the peak at 250, which turns the shape into two
    // strips of snow along the roof slopes.
    draw::polygon(cr, {{base.x - 42, base.y - 206}, {base.x, base.y - 250}, {base.x + 42, base.y - 206}, {base.x, base.y - 236}});
    draw::flat(cr, snow);
    draw::circle(cr, {base.x, base.y - 184}, 10);
    draw::flat(cr, hex(0x2a1a2a));
    // a robin on the perch
    draw::ellipse(cr, {base.x + 46, base.y - 162}, 16, 12);
    draw::shaded(cr, hex(0x8a6a4a), 1.2);
    draw::ellipse(cr, {base.x + 52, base.y - 158}, 8, 7);
    draw::flat(cr, hex(0xe8603a));
    draw::circle(cr, {base.x + 58, base.y - 172}, 8);
    draw::shaded(cr, hex(0x8a6a4a), 1.2);
    draw::circle(cr, {base.x + 61, base.y - 174}, 1.8);
    draw::flat(cr, hex(0x101010));
    draw::polygon(cr, {{base.x + 65, base.y - 174}, {base.x + 72, base.y - 171}, {base.x + 65, base.y - 169}});
    draw::flat(cr, hex(0xf2b632));
}

void bench(cairo_t* cr, Point base) {
    for (double x : {8.0, 142.0}) draw::rect(cr, base.x + x, base.y - 40, 10, 40);
    draw::flat(cr, hex(0x2a2a3a));
    for (double y : {-46.0, -70.0, -90.0}) {
        draw::rect(cr, base.x, base.y + y, 160, 10);
        draw::shaded(cr, hex(0x8a5a3a), 1.2);
    }
    // Ends at base.y - 46, exactly the top of the seat plank, so the snow rests on it. It goes on
    // last and overhangs by 4 at both ends.
    draw::roundedRect(cr, base.x - 4, base.y - 56, 168, 10, 5);
    draw::flat(cr, snow);
}

// Three lines through the centre, 60 degrees apart, give six arms. They are stroked as one path,
// so the crossing in the middle does not become more opaque than the arms.
void flake(cairo_t* cr, Point at, double r, double alpha) {
    for (int i = 0; i < 3; ++i) {
        const double a = i * pi / 3;
        cairo_move_to(cr, at.x - std::cos(a) * r, at.y - std::sin(a) * r);
        cairo_line_to(cr, at.x + std::cos(a) * r, at.y + std::sin(a) * r);
    }
    // The minimum keeps small flakes visible: below a radius of about 5.6 the width stays at 1,
    // while a radius of 9 gives 1.62.
    draw::stroke(cr, snow, std::max(1.0, r * 0.18), alpha);
}

class WinterVillageScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0x7769'6e74'6572; }

    // The sequence is sky, peaks, then three hills with their scenery, then foreground and
    // snowfall. Moving a hill would bury or expose the things standing behind it.
    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        sky(cr, random);
        mountains(cr, random);
        snowHill(cr, 590, 30, 360, hex(0xdcdcf4), Noise(71));
        pineRow(cr, 600, 90, 60, hex(0x3a5a6a), random);
        snowHill(cr, 680, 28, 300, hex(0xe8e8fa), Noise(72));
        for (double x = 40; x < W; x += random.uniform(160, 230)) {
            // Leaves room for the church at x = 590. The continue still runs the loop's step, so x
            // advances and a random number is used.
            if (x > 560 && x < 800) continue;
            cottage(cr, {x, 700 + random.spread(12)}, random.uniform(0.7, 0.85), random);
        }
        church(cr, {590, 720});
        snowHill(cr, 800, 22, 260, hex(0xf2f2fe), Noise(73));
        pond(cr, {1100, 930}, random);
        for (double x = -20; x < W; x += random.uniform(280, 380)) {
            // Here x is a cottage's left edge. Skipping values between 820 and 1380 keeps that
            // edge away from the pond, which spans 840 to 1360.
            if (std::abs(x - 1100) < 280) continue;
            cottage(cr, {x, 860 + random.spread(20)}, random.uniform(1.0, 1.2), random);
        }
        fence(cr, 1010, 0, 700);
        footprints(cr, {560, 1200}, {900, 1000}, 60);
        footprints(cr, {1480, 1160}, {1260, 1010}, -40);
        for (const double x : {80.0, 640.0, 1180.0, 1380.0}) hollyBush(cr, {x, 1040 + random.spread(10)}, random.uniform(90, 130), random);
        birdHouse(cr, {210, 1150});
        bench(cr, {1200, 1100});
        lamp(cr, {760, 1010});
        lamp(cr, {1420, 1000});
        snowman(cr, {420, 1130});
        sled(cr, {1000, 1120});
        // Comes after the snowman and sled, so these large trees count as the nearest scenery and
        // overlap what is behind them.
        for (const double x : {30.0, 1460.0, 1300.0}) {
            art::pineTree(cr, {x, 1210}, random.uniform(300, 380), hex(0x2f5a4a), true, random);
        }
        for (int i = 0; i < 40; ++i) {  // drifts in front
            draw::blob(cr, {random.uniform(0, W), random.uniform(1130, 1220)}, random.uniform(40, 110), random.uniform(20, 40), 0.2, random, 8);
            // The gradient is tied to fixed heights, not to the single drift, so all 40 share one
            // tone at a given y and merge into a continuous bank.
            draw::linear(cr, {0, 1100}, {0, 1200}, {{0, snow}, {1, hex(0xd8dcf4)}});
            cairo_fill(cr);
        }
        // Falls over everything painted so far, and the varied size and opacity give depth. The 50
        // larger six-armed flakes follow on top.
        for (int i = 0; i < 700; ++i) {
            draw::circle(cr, {random.uniform(0, W), random.uniform(0, H)}, random.uniform(1, 3.5));
            draw::flat(cr, snow, random.uniform(0.4, 0.95));
        }
        for (int i = 0; i < 50; ++i) flake(cr, {random.uniform(0, W), random.uniform(0, H)}, random.uniform(4, 9), 0.85);
    }

    std::vector<PropRegion> propRegions() const override {
        // Two kinds of prop: snow lumps for the strip from y = 1060 down, and flakes for anywhere
        // in the picture. Neither callback captures anything, so both can be kept independently of
        // the scene.
        return {
            {{0, 1060, W, H}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                 for (int i = 0; i < 3; ++i) {
                     draw::blob(cr, at + Point{random.spread(radius * 0.5), random.spread(radius * 0.3)}, radius * 0.7,
                                radius * 0.5, 0.2, random, 7);
                     // Centred on the prop, not on the shifted blob, so the three overlapping
                     // lumps are lit as one heap. It has to be set again for each pass, after the
                     // new path and before the fill.
                     draw::radial(cr, at + Point{-radius * 0.3, -radius * 0.3}, radius * 1.5, {{0, snow}, {1, snowShade}});
                     cairo_fill(cr);
                 }
             }},
            {{0, 0, W, H}, [](cairo_t* cr, Point at, double radius, Prng&) { flake(cr, at, radius * 0.9, 0.95); }},
        };
    }
};

}  // namespace

// Hands the caller ownership through the Scene base; the concrete class stays private to the
// unnamed namespace.
std::unique_ptr<Scene> makeWinterVillageScene() { return std::make_unique<WinterVillageScene>(); }
