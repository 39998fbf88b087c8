// A fairground on a starry night: a great lit Ferris wheel, a carousel under a striped canopy, a
// big top, fireworks, strings of bulbs, sweet stalls and bunches of balloons over the lamplit square.
#include <cmath>
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Paints one picture with cairo from back to front: sky, fireworks, trees and rides, then paving,
// stalls, lamps and people, each covering what came before. The paint method drives the free
// functions, which keep no state and draw straight onto the context they are handed. One Prng
// passes by reference through most of them, so adding or dropping a single draw changes the values
// later shapes get. The y axis grows downwards, so subtracting from y moves up. Separately,
// propRegions hands out a painter for small extra objects, and makeFairgroundScene is the way in
// from other files.
constexpr double pi = std::numbers::pi;
constexpr double W = levelPictureWidth, H = levelPictureHeight;
constexpr double groundY = 900;

// Both palettes are built during start-up, so no scene may be painted from another file's static
// initialiser. The wheel reads bulbs at indexes 0 to 2, so keep at least three entries here.
const std::vector<Rgb> bulbs{hex(0xffd166), hex(0xff6b6b), hex(0x4cc9f0), hex(0xb5f07a), hex(0xf72585), hex(0xffffff)};
const std::vector<Rgb> paints{hex(0xe63946), hex(0xf1c453), hex(0x2a9d8f), hex(0x4361ee), hex(0xf72585), hex(0x7209b7)};

void sky(cairo_t* cr, Prng& random) {
    draw::linear(cr, {0, 0}, {0, groundY}, {{0, hex(0x070a26)}, {0.5, hex(0x1c1650)}, {0.85, hex(0x4a2160)}, {1, hex(0x8a3a60)}});
    draw::rect(cr, 0, 0, W, groundY);
    cairo_fill(cr);
    for (int i = 0; i < 500; ++i) {
        // The power 1.3 crowds the stars towards the top: a draw of 0.5 gives about 0.41, so half
        // of them lie above y = 284 instead of 350.
        draw::circle(cr, {random.uniform(0, W), std::pow(random.uniform(), 1.3) * 700}, random.uniform(0.6, 1.9));
        draw::flat(cr, hex(0xffffff), random.uniform(0.3, 0.95));
    }
    for (int i = 0; i < 40; ++i) {
        art::sparkle(cr, {random.uniform(0, W), random.uniform(0, 520)}, random.uniform(4, 10), hex(0xfff6d8), 0.9);
    }
    // the milky way: a soft band of haze and dust
    for (int i = 0; i < 60; ++i) {
        const double t = random.uniform();
        // The centre line falls from y = 80 at the left edge to 340 at the right. Using the same t
        // for x and y is what keeps the glows in a slanting band.
        art::glow(cr, {t * W, 80 + t * 260 + random.spread(40)}, random.uniform(40, 90), hex(0x8a7ad0), 0.12);
    }
}

// Draws one burst of evenly spaced rays with slight jitter in angle and length, laid over a faint
// glow a little wider than the burst.
void firework(cairo_t* cr, Point at, double r, Rgb colour, Prng& random) {
    art::glow(cr, at, r * 1.2, colour, 0.25);
    const int rays = 28;
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * pi * i / rays + random.spread(0.05);
        const double len = r * random.uniform(0.75, 1);
        const Point tip = at + Point{std::cos(a), std::sin(a)} * len;
        // Each ray starts a fifth of the way out, which leaves the middle open. With r = 100 it
        // runs from 20 to somewhere between 75 and 100, so it never turns inside out.
        cairo_move_to(cr, at.x + std::cos(a) * r * 0.2, at.y + std::sin(a) * r * 0.2);
        // The ray's end sinks by a twentieth of its length, 5 units for a length of 100, which
        // makes the burst sag as if falling.
        cairo_line_to(cr, tip.x, tip.y + len * 0.05);
        draw::stroke(cr, colour, 2, 0.75);
        draw::circle(cr, tip, 2.5);
        draw::flat(cr, lighter(colour, 0.6));
    }
}

// Builds the wheel in layers: legs, spokes, rings, bulbs, gondolas and finally the hub. The legs
// run down to groundY whatever the hub height, so the hub must lie well above that line and r must
// keep the lowest gondola off the ground.
void ferrisWheel(cairo_t* cr, Point hub, double r) {
    for (double side : {-1.0, 1.0}) {  // legs
        cairo_move_to(cr, hub.x, hub.y);
        // The feet end 10 units below groundY. The paving starts 40 above it and is painted later,
        // so it hides the ends of the legs.
        cairo_line_to(cr, hub.x + side * r * 0.55, groundY + 10);
        draw::stroke(cr, hex(0xd8d8e8), 12);
        cairo_move_to(cr, hub.x + side * r * 0.12, hub.y + r * 0.25);
        cairo_line_to(cr, hub.x + side * r * 0.38, hub.y + r * 0.25);
        draw::stroke(cr, hex(0xd8d8e8), 5);
    }
    const int spokes = 16;
    for (int i = 0; i < spokes; ++i) {
        const double a = 2 * pi * i / spokes;
        cairo_move_to(cr, hub.x, hub.y);
        cairo_line_to(cr, hub.x + std::cos(a) * r, hub.y + std::sin(a) * r);
        draw::stroke(cr, hex(0xbfc0e0), 3);
    }
    for (double k : {1.0, 0.93, 0.45}) {
        draw::circle(cr, hub, r * k);
        // The two outer rings form the rim and get the thicker line; the inner ring at 0.45 gets
        // the thinner one.
        draw::stroke(cr, hex(0xe0e0f0), k > 0.9 ? 6 : 4);
    }
    for (int i = 0; i < 64; ++i) {  // bulbs along the rim
        const double a = 2 * pi * i / 64;
        // 0.965 is halfway between the rim rings at 1.0 and 0.93, so the bulbs sit in the gap
        // between them.
        const Point p = hub + Point{std::cos(a), std::sin(a)} * (r * 0.965);
        const Rgb c = bulbs[i % 3];
        art::glow(cr, p, 14, c, 0.6);
        draw::circle(cr, p, 3.5);
        draw::flat(cr, lighter(c, 0.6));
    }
    for (int i = 0; i < spokes; ++i) {  // gondolas
        // The extra half step hangs each gondola between two spokes. With 16 spokes they are 22.5
        // degrees apart, so the first gondola is at 11.25 degrees.
        const double a = 2 * pi * i / spokes + pi / spokes;
        const Point p = hub + Point{std::cos(a), std::sin(a)} * r;
        cairo_move_to(cr, p.x, p.y);
        // The hanger goes straight down whatever the angle, and the cabin is built from p without
        // rotation, so gondolas stay upright all round the wheel.
        cairo_line_to(cr, p.x, p.y + 18);
        draw::stroke(cr, hex(0xd8d8e8), 3);
        const Rgb c = paints[i % paints.size()];
        cairo_move_to(cr, p.x - 26, p.y + 18);
        cairo_line_to(cr, p.x + 26, p.y + 18);
        cairo_line_to(cr, p.x + 22, p.y + 52);
        cairo_curve_to(cr, p.x + 10, p.y + 60, p.x - 10, p.y + 60, p.x - 22, p.y + 52);
        cairo_close_path(cr);
        draw::shaded(cr, c, 2);
        draw::rect(cr, p.x - 20, p.y + 24, 40, 12);
        draw::flat(cr, hex(0xffe8a8), 0.9);
        draw::polygon(cr, {{p.x - 30, p.y + 20}, {p.x, p.y + 6}, {p.x + 30, p.y + 20}});
        draw::flat(cr, lighter(c, 0.2), 1, 1.5, darker(c, 0.4));
    }
    // The hub goes on last to cover the point where the legs and all the spokes meet.
    draw::circle(cr, hub, 22);
    draw::shaded(cr, hex(0xf1c453), 2);
}

// Draws the ride upwards from centre.y, which is the floor line and not the middle of the shape.
// Heights are fixed while widths follow w, so a larger w makes it broader but no taller. The
// canopy comes after the horses and hides the top of the middle column.
void carousel(cairo_t* cr, Point centre, double w) {
    const double roofY = centre.y - 260, baseY = centre.y;
    draw::ellipse(cr, {centre.x, baseY}, w / 2, 40);
    draw::shaded(cr, hex(0x7a2a5a), 2);
    draw::rect(cr, centre.x - w / 2, baseY - 16, w, 20);
    draw::shaded(cr, hex(0xf1c453), 2);
    draw::rect(cr, centre.x - 30, roofY, 60, baseY - roofY);
    draw::shaded(cr, hex(0xe0c0f0), 2);
    for (int i = 0; i < 5; ++i) {  // poles and horses
        // Five poles spread over 80 percent of the width: for w = 420 they stand at -168, -84, 0,
        // 84 and 168 from the centre.
        const double x = centre.x - w * 0.4 + i * w * 0.2;
        // Odd horses ride 30 units higher and even ones 10 lower, so neighbours are caught at
        // different points of their rise.
        const double bob = (i % 2 ? -30 : 10);
        cairo_move_to(cr, x, roofY + 40);
        cairo_line_to(cr, x, baseY - 14);
        draw::stroke(cr, hex(0xf1c453), 5);
        const Point horse{x, baseY - 110 + bob};
        const Rgb coat = i % 2 ? hex(0xf6eee0) : hex(0xf4c2c2);
        draw::ellipse(cr, horse, 46, 20);
        draw::shaded(cr, coat, 2);
        // The two left horses face left and the other three face right. The x offsets of neck and
        // head are multiplied by dir to mirror them.
        const double dir = i < 2 ? -1 : 1;
        draw::polygon(cr, {horse + Point{dir * 30, -10}, horse + Point{dir * 54, -50}, horse + Point{dir * 74, -42},
                           horse + Point{dir * 52, -12}});
        draw::shaded(cr, coat, 2);
        for (double lx : {-30.0, -18.0, 18.0, 30.0}) {
            cairo_move_to(cr, horse.x + lx, horse.y + 12);
            cairo_line_to(cr, horse.x + lx * 1.3, horse.y + 44);
        }
        // The four legs were gathered into one path, so this single stroke after the loop paints
        // them together.
        draw::stroke(cr, coat, 6);
        draw::rect(cr, horse.x - 14, horse.y - 24, 28, 12);
        draw::flat(cr, paints[i % paints.size()]);
        draw::ellipse(cr, horse + Point{dir * 56, -50}, 10, 5);
        draw::flat(cr, paints[(i + 2) % paints.size()]);
    }
    // canopy: striped cone with a scalloped, bulb-lit hem
    cairo_save(cr);
    draw::polygon(cr, {{centre.x - w / 2 - 20, roofY + 40}, {centre.x, roofY - 150}, {centre.x + w / 2 + 20, roofY + 40}});
    // Clipping here keeps the triangle as the current path, so the next call can fill it without
    // building it again.
    cairo_clip_preserve(cr);
    draw::flat(cr, hex(0xf6eee0));
    for (int i = -6; i <= 6; i += 2) {
        // Stripes fan out from the peak and are collected for one fill. For w = 420 each is 35
        // wide at the hem; the last runs from 210 to 245 and the clip cuts it at the canopy edge,
        // 230.
        draw::polygon(cr, {{centre.x, roofY - 150}, {centre.x + i * w / 12, roofY + 40}, {centre.x + (i + 1) * w / 12, roofY + 40}});
    }
    draw::flat(cr, hex(0xe63946));
    // The clip has to end here, because the scallops and bulbs hang below the canopy and would be
    // cut away.
    cairo_restore(cr);
    for (double x = centre.x - w / 2 - 20; x < centre.x + w / 2 + 20; x += 40) {
        cairo_new_sub_path(cr);
        // With y pointing down, the angles 0 to pi trace the lower half of the circle, giving a
        // scallop that hangs from the hem. The new sub-path stops the arc from being joined to an
        // earlier point.
        cairo_arc(cr, x + 20, roofY + 40, 20, 0, pi);
        cairo_close_path(cr);
        draw::flat(cr, static_cast<int>((x - centre.x) / 40) % 2 ? hex(0xf1c453) : hex(0x4361ee), 1, 1.5, hex(0x2a1a3a));
        // Scallops reach 60 below roofY, so a bulb at 62 sits right on the tip of each.
        art::glow(cr, {x + 20, roofY + 62}, 14, hex(0xffd166), 0.7);
        draw::circle(cr, {x + 20, roofY + 62}, 3.5);
        draw::flat(cr, hex(0xfff6d8));
    }
    draw::polygon(cr, {{centre.x, roofY - 190}, {centre.x + 40, roofY - 176}, {centre.x, roofY - 162}});
    draw::flat(cr, hex(0xf1c453));
    cairo_move_to(cr, centre.x, roofY - 150);
    cairo_line_to(cr, centre.x, roofY - 192);
    draw::stroke(cr, hex(0xe0e0f0), 3);
}

// Draws the tent on base, the middle of its bottom edge. Outline, stripes and shading share one
// clip; the door, pole and flag come after the restore because the pole and flag rise above the
// outline.
void bigTop(cairo_t* cr, Point base, double w, double h) {
    cairo_save(cr);
    cairo_move_to(cr, base.x - w / 2, base.y);
    cairo_curve_to(cr, base.x - w * 0.45, base.y - h * 0.5, base.x - w * 0.1, base.y - h * 0.8, base.x, base.y - h);
    cairo_curve_to(cr, base.x + w * 0.1, base.y - h * 0.8, base.x + w * 0.45, base.y - h * 0.5, base.x + w / 2, base.y);
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    draw::flat(cr, hex(0xf6eee0));
    for (int i = -5; i <= 5; i += 2) {
        // The last stripe starts at the right corner, yet part of it shows because the wall bulges
        // past the straight line from peak to corner. For w = 420 the wall is 113 out at about
        // 0.61 of the height, where that line is only 81 out.
        draw::polygon(cr, {{base.x, base.y - h}, {base.x + i * w / 10, base.y}, {base.x + (i + 1) * w / 10, base.y}});
    }
    draw::flat(cr, hex(0x4361ee));
    draw::linear(cr, {base.x - w / 2, 0}, {base.x + w / 2, 0}, {{0, hex(0x000000), 0.35}, {0.45, hex(0x000000), 0}, {1, hex(0x000000), 0.45}});
    // Paints the black gradient over the whole clip, darkening both sides and leaving it clear
    // just left of the middle. It must come before the restore or it would darken the entire
    // picture.
    cairo_paint(cr);
    cairo_restore(cr);
    draw::polygon(cr, {{base.x - 40, base.y}, {base.x, base.y - 110}, {base.x + 40, base.y}});
    draw::linear(cr, {0, base.y - 110}, {0, base.y}, {{0, hex(0xffe8a8)}, {1, hex(0xffa040)}});
    cairo_fill(cr);
    cairo_move_to(cr, base.x, base.y - h);
    cairo_line_to(cr, base.x, base.y - h - 40);
    draw::stroke(cr, hex(0xe0e0f0), 3);
    draw::polygon(cr, {{base.x, base.y - h - 40}, {base.x + 34, base.y - h - 30}, {base.x, base.y - h - 20}});
    draw::flat(cr, hex(0xe63946));
}

// Draws a booth standing on groundY with x as its left edge. The goods are painted before the
// counter and the awning after both.
void stall(cairo_t* cr, double x, double w, Rgb stripe, Prng& random) {
    const double top = groundY - 190;
    draw::rect(cr, x, top + 40, w, groundY - top - 40);
    draw::flat(cr, hex(0x3a2a4a));
    draw::rect(cr, x + 10, top + 60, w - 20, 70);
    draw::flat(cr, hex(0xffe8a8), 0.95);
    for (int i = 0; i < 6; ++i) {  // candy floss and toffee apples on show
        // The step of (w - 60) / 5 puts the first item 30 in from the left and the sixth 30 in
        // from the right; for w = 260 they are 40 apart.
        const Point at{x + 30 + i * (w - 60) / 5, top + 100};
        if (i % 2) {
            cairo_move_to(cr, at.x, at.y + 30);
            cairo_line_to(cr, at.x, at.y);
            draw::stroke(cr, hex(0xf6eee0), 3);
            draw::blob(cr, at + Point{0, -10}, 22, 18, 0.2, random, 8);
            draw::flat(cr, hex(0xff9ecf));
        } else {
            draw::circle(cr, at + Point{0, 10}, 14);
            draw::shaded(cr, hex(0xc1121f), 1.5);
        }
    }
    draw::rect(cr, x, top + 130, w, 60);
    draw::shaded(cr, stripe, 2);
    cairo_save(cr);
    draw::polygon(cr, {{x - 14, top + 44}, {x + 10, top}, {x + w - 10, top}, {x + w + 14, top + 44}});
    cairo_clip_preserve(cr);
    draw::flat(cr, hex(0xf6eee0));
    // Bands 18 wide repeat every 36, leaving equal cream gaps. They start left of the awning and
    // are taller than it, and the clip trims them to its slanted sides.
    for (double sx = x - 20; sx < x + w + 20; sx += 36) draw::rect(cr, sx, top, 18, 50);
    draw::flat(cr, stripe);
    cairo_restore(cr);
    art::lightString(cr, {x - 10, top + 44}, {x + w + 10, top + 44}, 10, 26, bulbs);
}

// Draws seven balloons whose strings all meet at hand. Each string is painted just before its own
// balloon, so later balloons overlap earlier ones as in a real bunch.
void balloonBunch(cairo_t* cr, Point hand, Prng& random) {
    for (int i = 0; i < 7; ++i) {
        const Point at = hand + Point{random.spread(60), -random.uniform(110, 200)};
        cairo_move_to(cr, hand.x, hand.y);
        // The string ends 34 below the balloon's centre, just under its lower edge at 32. The
        // control points make it leave the hand and reach the balloon vertically.
        cairo_curve_to(cr, hand.x, hand.y - 40, at.x, at.y + 60, at.x, at.y + 34);
        draw::stroke(cr, hex(0xd8d8e8), 1.2, 0.8);
        draw::ellipse(cr, at, 26, 32);
        const Rgb c = random.pick(paints);
        // The gradient's centre is moved up and to the left, so the light patch sits off-centre
        // and the balloon looks round.
        draw::radial(cr, at + Point{-9, -12}, 44, {{0, lighter(c, 0.55)}, {0.45, c}, {1, darker(c, 0.35)}});
        cairo_fill(cr);
    }
}

// A visitor seen against the lights: a dark figure with a thin rim of warm light.
void visitor(cairo_t* cr, Point feet, double height, Prng& random) {
    // Legs, torso and head are gathered into one path and filled once, so the figure has no seams.
    // Every size follows height: the head's centre is at 0.9 and its radius 0.1, so the crown is
    // exactly height above the feet.
    const Rgb body = mix(hex(0x1a1226), hex(0x2e2040), random.uniform());
    const double w = height * 0.26;
    for (double side : {-1.0, 1.0}) {
        draw::roundedRect(cr, feet.x + side * w * 0.28 - w * 0.14, feet.y - height * 0.45, w * 0.28, height * 0.45, w * 0.1);
    }
    draw::roundedRect(cr, feet.x - w / 2, feet.y - height * 0.82, w, height * 0.45, w * 0.3);
    draw::circle(cr, {feet.x, feet.y - height * 0.9}, height * 0.1);
    // Legs and torso overlap: at height 160 the legs reach up to 72 while the torso comes down to
    // 59. An even-odd fill would cut holes there. The rule stays set on the context after the
    // function returns.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    draw::flat(cr, body);
    cairo_new_sub_path(cr);
    // This arc covers the upper left of the head. The line that follows is on the left side of the
    // torso too, so the light seems to come from one direction.
    cairo_arc(cr, feet.x, feet.y - height * 0.9, height * 0.1, -pi * 0.9, -pi * 0.4);
    draw::stroke(cr, hex(0xffc870), 2, 0.8);
    cairo_move_to(cr, feet.x - w / 2 + 1, feet.y - height * 0.7);
    cairo_line_to(cr, feet.x - w / 2 + 1, feet.y - height * 0.42);
    draw::stroke(cr, hex(0xffc870), 2, 0.6);
    // The extra draws happen only for visitors with a balloon, so the number taken from random
    // differs from one figure to the next.
    if (random.chance(0.35)) {  // a balloon on a string
        const Point hand{feet.x + w * 0.55, feet.y - height * 0.5};
        const Point top = hand + Point{random.spread(20), -height * 0.55};
        cairo_move_to(cr, hand.x, hand.y);
        cairo_line_to(cr, top.x, top.y + 24);
        draw::stroke(cr, hex(0xd8d8e8), 1.2, 0.8);
        const Rgb c = random.pick(paints);
        draw::ellipse(cr, top, 18, 22);
        draw::radial(cr, top + Point{-6, -8}, 30, {{0, lighter(c, 0.55)}, {0.45, c}, {1, darker(c, 0.35)}});
        cairo_fill(cr);
    }
}

void popcornCart(cairo_t* cr, Point base, Prng& random) {
    draw::groundShadow(cr, base + Point{0, 4}, 120, 14, 0.35);
    for (double x : {-70.0, 70.0}) {
        draw::circle(cr, {base.x + x, base.y - 24}, 24);
        draw::flat(cr, hex(0xe63946), 1, 3, hex(0x6a1020));
        draw::circle(cr, {base.x + x, base.y - 24}, 7);
        draw::flat(cr, hex(0xf1c453));
    }
    draw::rect(cr, base.x - 100, base.y - 110, 200, 66);
    draw::shaded(cr, hex(0xe63946), 2);
    draw::rect(cr, base.x - 86, base.y - 230, 172, 118);
    draw::flat(cr, hex(0xfff2c8), 0.85, 3, hex(0xf1c453));
    for (int i = 0; i < 70; ++i) {
        // The power 0.7 favours the upper part of the heap: a draw of 0.5 becomes about 0.62, or
        // 43 of the 70 units. The heap ends at most 188 above base, below the box top at 230.
        draw::blob(cr, {base.x + random.spread(80), base.y - 118 - std::pow(random.uniform(), 0.7) * 70}, 7, 6, 0.3, random, 6);
        draw::flat(cr, mix(hex(0xfff6dc), hex(0xf6d28a), random.uniform()), 1, 0.8, hex(0xc8a050));
    }
    draw::polygon(cr, {{base.x - 110, base.y - 230}, {base.x, base.y - 290}, {base.x + 110, base.y - 230}});
    draw::shaded(cr, hex(0xf1c453), 2);
    art::lightString(cr, {base.x - 110, base.y - 230}, {base.x + 110, base.y - 230}, 6, 24, bulbs);
}

class FairgroundScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0x6661'6972; }

    // Paints strictly from back to front, so the order of calls decides what hides what. Moving a
    // call also shifts the random values that later ones receive.
    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        sky(cr, random);
        for (int i = 0; i < 6; ++i) {
            firework(cr, {random.uniform(100, W - 100), random.uniform(80, 380)}, random.uniform(60, 120), random.pick(bulbs), random);
        }
        // trees and far tents on the skyline
        for (double x = 0; x < W; x += random.uniform(60, 110)) {
            art::roundTree(cr, {x, groundY - 120 + random.spread(10)}, random.uniform(140, 220), hex(0x1f2a3a), hex(0x1a1a22), random);
        }
        bigTop(cr, {930, groundY - 80}, 420, 360);
        ferrisWheel(cr, {400, 440}, 330);
        carousel(cr, {1230, groundY - 30}, 420);
        art::lightString(cr, {-20, 120}, {700, 300}, 60, 34, bulbs);
        art::lightString(cr, {760, 280}, {1540, 160}, 60, 34, bulbs);
        art::bunting(cr, {560, 520}, {1020, 560}, 50, 22, paints);
        // the square
        draw::rect(cr, 0, groundY - 40, W, H - groundY + 40);
        draw::linear(cr, {0, groundY - 40}, {0, H}, {{0, hex(0x3a2a50)}, {1, hex(0x1a1428)}});
        cairo_fill(cr);
        cairo_save(cr);
        draw::rect(cr, 0, groundY, W, H - groundY);
        // Light pools centred near groundY would otherwise reach up over that plain strip.
        cairo_clip(cr);
        art::cobbles(cr, {0, groundY, W, H}, 22, hex(0x6a4a62), hex(0x2a1a30), random);
        for (int i = 0; i < 14; ++i) {  // pools of coloured light on the paving
            const Point at{random.uniform(0, W), random.uniform(groundY + 20, H)};
            draw::ellipse(cr, at, random.uniform(80, 160), random.uniform(16, 30));
            // Centre and edge colours are picked separately, so a pool can shift hue as it fades
            // to nothing at 160, the widest radius a pool can have.
            draw::radial(cr, at, 160, {{0, random.pick(bulbs), 0.25}, {1, random.pick(bulbs), 0}});
            cairo_fill(cr);
        }
        cairo_restore(cr);
        stall(cr, 20, 260, hex(0xe63946), random);
        stall(cr, 560, 240, hex(0x2a9d8f), random);
        // Lamps come after the stalls and so stand in front of them. The post runs from 760 to
        // 1060, with the lamp at its top and the pool of light centred on its foot.
        for (double x = 330; x < W; x += 380) {
            draw::rect(cr, x - 5, 760, 10, 300);
            draw::flat(cr, hex(0x16121e));
            art::glow(cr, {x, 750}, 130, hex(0xffd98a), 0.5);
            draw::circle(cr, {x, 750}, 16);
            draw::flat(cr, hex(0xfff4c8), 1, 3, hex(0x16121e));
            draw::ellipse(cr, {x, 1060}, 120, 22);
            draw::radial(cr, {x, 1060}, 120, {{0, hex(0xffd98a), 0.3}, {1, hex(0xffd98a), 0}});
            cairo_fill(cr);
        }
        // This far row has feet at 960 to 1010 and heights of 110 to 170. The later row stands
        // lower and is taller, which gives depth; cart and balloon bunches are painted between the
        // two.
        for (int i = 0; i < 16; ++i) visitor(cr, {random.uniform(0, W), random.uniform(960, 1010)}, random.uniform(110, 170), random);
        popcornCart(cr, {1280, 1140}, random);
        balloonBunch(cr, {880, 1100}, random);
        balloonBunch(cr, {150, 1140}, random);
        for (int i = 0; i < 8; ++i) visitor(cr, {random.uniform(0, W), random.uniform(1150, 1230)}, random.uniform(190, 240), random);
        for (int i = 0; i < 300; ++i) {  // confetti
            const Point at{random.uniform(0, W), random.uniform(groundY, H)};
            cairo_save(cr);
            cairo_translate(cr, at.x, at.y);
            // Half a turn is enough, since a rectangle centred on the origin looks the same after
            // 180 degrees. The save and restore keep each rotation from adding to the next.
            cairo_rotate(cr, random.uniform(0, pi));
            draw::rect(cr, -4, -2, 8, 4);
            draw::flat(cr, random.pick(bulbs), 0.8);
            cairo_restore(cr);
        }
        // Painted last so it hangs in front of everyone, with both ends 20 units outside the
        // picture so no loose end shows.
        art::lightString(cr, {-20, 960}, {W + 20, 990}, 40, 40, bulbs);
    }

    std::vector<PropRegion> propRegions() const override {
        // The one region covers the upper picture down to y = 420. Its painter captures nothing
        // and sizes everything by radius: at radius 20 a balloon is 32 wide and 40 high, with its
        // highlight 6 left and 7 up. Other props are sparkles.
        return {{{0, 0, W, 420}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                     if (random.chance(0.6)) {
                         const Rgb c = random.pick(paints);
                         draw::ellipse(cr, at, radius * 0.8, radius);
                         draw::radial(cr, at + Point{-radius * 0.3, -radius * 0.35}, radius * 1.5,
                                      {{0, lighter(c, 0.55)}, {0.45, c}, {1, darker(c, 0.35)}});
                         cairo_fill(cr);
                     } else {
                         art::sparkle(cr, at, radius, hex(0xfff6d8));
                     }
                 }}};
    }
};

}  // namespace

std::unique_ptr<Scene> makeFairgroundScene() { return std::make_unique<FairgroundScene>(); }
