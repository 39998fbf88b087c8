// A child's playroom: patterned wallpaper, a sunny window with curtains, shelves of toys, and on
// the plank floor and round rug a train on its track, blocks, balls, a rocking horse, a teddy bear,
// a toy box and balloons.
#include <cmath>
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Paints a playroom with cairo as a stack of layers, in which later shapes cover earlier ones.
// ToyRoomScene::paint fixes the order: wall and wall fittings first, then floor and rug, then the
// toys, with the balloons on top. The helpers mostly take an anchor point and build a path that a
// following fill or stroke uses up. One Prng runs through the whole painting, so adding, removing
// or reordering a random draw changes what comes after it. The block helper also serves
// propRegions, which hands out a callback for painting extra blocks in the foreground.
constexpr double pi = std::numbers::pi;
constexpr double W = levelPictureWidth, H = levelPictureHeight;
// Wall and floor meet at this y. The wall pattern, panelling and planks are derived from it, but
// the toys, rug and shelves use absolute positions, so moving the line means moving those by hand.
constexpr double floorY = 760;

// Shared palette, used both through random.pick and by index. The ring stacker in shelf reads
// entries 0 to 4 directly, so at least five colours are needed, and a new order recolours the
// train, rug, kite and block pyramid.
const std::vector<Rgb> toyColours{hex(0xe63946), hex(0xf4a261), hex(0xe9c46a), hex(0x2a9d8f), hex(0x457b9d), hex(0x9b5de5),
                                  hex(0xf15bb5), hex(0x00bbf9)};

// Works from back to front: base colour, stripes, small motifs, then the panelling over the lower
// 150 units. The motif row at y = 630 ends up under the panelling, which starts at 610, yet it
// still consumes random numbers.
void wall(cairo_t* cr, Prng& random) {
    draw::rect(cr, 0, 0, W, floorY);
    draw::flat(cr, hex(0xfbe9d0));
    for (double x = 0; x < W; x += 60) {
        draw::rect(cr, x, 0, 30, floorY);
        draw::flat(cr, hex(0xf6d5c8), 0.8);
    }
    for (double y = 30; y < floorY - 120; y += 60) {
        // Alternate rows shift by half a period. At y = 30 the division gives 0 and x starts at
        // 45, the middle of a gap between stripes; at y = 90 it gives 1 and x starts at 75, the
        // middle of a stripe.
        for (double x = 45 + (static_cast<int>(y / 60) % 2) * 30; x < W; x += 60) {
            // A star takes one more random number than a circle, so the outcome here also shifts
            // the values drawn later.
            if (random.chance(0.5)) draw::star(cr, {x, y}, 5, 7, 3, random.uniform(0, 1));
            else draw::circle(cr, {x, y}, 3.5);
        }
    }
    // The loops above only gathered stars and circles into the current path; this one fill colours
    // them together.
    draw::flat(cr, hex(0xe8a0a0), 0.7);
    // panelled lower wall and skirting
    draw::rect(cr, 0, floorY - 150, W, 150);
    draw::flat(cr, hex(0xa8d8d0));
    for (double x = 20; x < W; x += 120) {
        draw::roundedRect(cr, x, floorY - 130, 100, 100, 8);
        draw::stroke(cr, hex(0x7ab8b0), 3);
    }
    // The rail goes on after the panelling and straddles its top edge, from 604 to 614, which
    // hides the join with the wallpaper.
    draw::rect(cr, 0, floorY - 156, W, 10);
    draw::shaded(cr, hex(0xf6f0e6), 1.5);
    draw::rect(cr, 0, floorY - 20, W, 20);
    draw::shaded(cr, hex(0xf6f0e6), 1.5);
}

// The view is painted first under a clip, then the frame, sill and curtains go over its edges. The
// four constants place the whole window, and the curtains and rod are offsets from them.
void window(cairo_t* cr, Prng& random) {
    const double x = 120, y = 80, w = 380, h = 400;
    draw::rect(cr, x, y, w, h);
    draw::linear(cr, {0, y}, {0, y + h}, {{0, hex(0x6ec1f0)}, {1, hex(0xd8f2fc)}});
    cairo_fill(cr);
    // The clip holds the view inside the glass. The hills are drawn with the full picture width
    // and the rainbow reaches left to x = 10, so without it both would spill onto the wallpaper.
    cairo_save(cr);
    draw::rect(cr, x, y, w, h);
    cairo_clip(cr);
    art::sun(cr, {x + 300, y + 90}, 40, hex(0xfff4c2), hex(0xfff9e0));
    art::cloud(cr, {x + 120, y + 110}, 170, hex(0xffffff), hex(0xd8e8f0), random);
    art::hills(cr, W, y + h - 90, y + h, 20, 200, hex(0x8fd060), hex(0x5aa040), Noise(91));
    art::roundTree(cr, {x + 290, y + h - 40}, 210, hex(0x4f9a46), hex(0x7a5535), random);
    // a rainbow
    const Rgb bands[] = {hex(0xe63946), hex(0xf4a261), hex(0xe9c46a), hex(0x2a9d8f), hex(0x457b9d)};
    // Radii run 260, 246, 232, 218, 204. The step equals the stroke width of 14, so neighbouring
    // bands touch without overlapping; an overlap would show as a darker line at this opacity.
    for (int i = 0; i < 5; ++i) {
        // Starts a fresh sub-path so that cairo_arc does not join the arc to an earlier current
        // point with a straight line.
        cairo_new_sub_path(cr);
        // With y pointing down, angles from pi to 2 pi trace the upper half of the circle, so the
        // rainbow rises from the bottom edge of the window.
        cairo_arc(cr, x + 150, y + h, 260 - i * 14, pi, 2 * pi);
        draw::stroke(cr, bands[i], 14, 0.55);
    }
    // The clip has to be gone before the frame is stroked. Its 18 wide line is centred on the
    // window edge, and the outer 9 would otherwise be cut off.
    cairo_restore(cr);
    draw::rect(cr, x, y, w, h);
    draw::stroke(cr, hex(0xf6f0e6), 18);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    draw::stroke(cr, hex(0xf6f0e6), 10);
    draw::rect(cr, x - 30, y + h + 4, w + 60, 18);
    draw::shaded(cr, hex(0xf6f0e6), 1.5);
    // curtains with folds and dots
    for (double side : {-1.0, 1.0}) {
        // Centres the left curtain at x = 100 and the right one at x = 520, each half covering its
        // side of the frame.
        const double cx = side < 0 ? x - 20 : x + w + 20;
        cairo_move_to(cr, cx - 60, y - 40);
        cairo_line_to(cr, cx + 60, y - 40);
        cairo_curve_to(cr, cx + 40 - side * 20, y + 200, cx + 20 - side * 40, y + 300, cx + 50, y + h + 60);
        cairo_line_to(cr, cx - 50, y + h + 60);
        cairo_curve_to(cr, cx - 40 - side * 10, y + 300, cx - 60, y + 200, cx - 60, y - 40);
        cairo_close_path(cr);
        cairo_save(cr);
        // Keeps the curtain outline as the current path after clipping, so the next fill can use
        // it. The folds and dots that follow are then trimmed to the same shape.
        cairo_clip_preserve(cr);
        draw::flat(cr, hex(0xf28482));
        // Gives five folds, at cx - 60, - 36, - 12, + 12 and + 36. They are plain upright bars,
        // and the clip shapes them to the curved cloth.
        for (double fx = cx - 60; fx < cx + 60; fx += 24) {
            draw::rect(cr, fx, y - 40, 10, h + 100);
            draw::flat(cr, hex(0xd9625f), 0.5);
        }
        art::dots(cr, {cx - 60, y - 40, cx + 60, y + h + 60}, 26, 4, hex(0xfff4e8), 0.9);
        cairo_restore(cr);
    }
    // The rod comes after the curtains because it spans y = 30 to 44 and so covers their top edge
    // at y = 40.
    draw::rect(cr, x - 100, y - 50, w + 200, 14);
    draw::shaded(cr, hex(0x8a5a3a), 1.5);
}

// Takes x, y as the top left corner of the front face, not of the whole drawing. The top and side
// faces reach another 0.25 s to the right and 0.2 s upwards, so s = 56 needs 70 by about 67 units.
void block(cairo_t* cr, double x, double y, double s, Rgb colour, int symbol) {
    // The top face is lighter and the side face darker than the front, which suggests light from
    // above and the left.
    draw::polygon(cr, {{x, y}, {x + s * 0.25, y - s * 0.2}, {x + s * 1.25, y - s * 0.2}, {x + s, y}});
    draw::flat(cr, lighter(colour, 0.3), 1, 1.5, darker(colour, 0.45));
    draw::polygon(cr, {{x + s, y}, {x + s * 1.25, y - s * 0.2}, {x + s * 1.25, y + s * 0.8}, {x + s, y + s}});
    draw::flat(cr, darker(colour, 0.2), 1, 1.5, darker(colour, 0.45));
    draw::rect(cr, x, y, s, s);
    draw::flat(cr, colour, 1, 1.5, darker(colour, 0.45));
    draw::rect(cr, x + s * 0.1, y + s * 0.1, s * 0.8, s * 0.8);
    draw::stroke(cr, lighter(colour, 0.4), 2);
    const Point c{x + s / 2, y + s / 2};
    // Wraps the symbol number so that callers can pass a plain running index: 5 gives the circle,
    // as 1 does. The cases only build a path, and the single fill after the switch paints
    // whichever one was chosen.
    switch (symbol % 4) {
    case 0: draw::star(cr, c, 5, s * 0.3, s * 0.13); break;
    case 1: draw::circle(cr, c, s * 0.22); break;
    case 2: draw::polygon(cr, {c + Point{0, -s * 0.28}, c + Point{s * 0.28, s * 0.22}, c + Point{-s * 0.28, s * 0.22}}); break;
    default:
        // A heart in two curves: from the bottom tip up the left lobe to the notch, then down the
        // right lobe back to the tip.
        cairo_move_to(cr, c.x, c.y + s * 0.25);
        cairo_curve_to(cr, c.x - s * 0.45, c.y - s * 0.05, c.x - s * 0.2, c.y - s * 0.38, c.x, c.y - s * 0.12);
        cairo_curve_to(cr, c.x + s * 0.2, c.y - s * 0.38, c.x + s * 0.45, c.y - s * 0.05, c.x, c.y + s * 0.25);
        cairo_close_path(cr);
    }
    draw::flat(cr, hex(0xfff8ee));
}

// Takes the centre, not the ground contact, so a ball resting on a surface at y is passed y - r,
// as shelf does. Colour a is the body and b the stripes.
void ball(cairo_t* cr, Point c, double r, Rgb a, Rgb b) {
    draw::groundShadow(cr, c + Point{0, r * 0.95}, r * 1.1, r * 0.22);
    draw::circle(cr, c, r);
    draw::flat(cr, a);
    // The stripes are 1.1 r tall and the shading is laid on with cairo_paint, which covers
    // everything in reach; the clip to the disc confines both.
    cairo_save(cr);
    draw::circle(cr, c, r);
    cairo_clip(cr);
    for (double k : {-0.55, 0.0, 0.55}) {
        draw::ellipse(cr, c + Point{k * r, 0}, r * 0.2, r * 1.1);
    }
    draw::flat(cr, b);
    // Light sits up and left of the centre. White fades out at 0.9 r from that spot, then darkness
    // grows towards 1.8 r. The far rim is about 1.57 r away, so the whole ball lies within the
    // gradient.
    draw::radial(cr, c + Point{-r * 0.4, -r * 0.4}, r * 1.8, {{0, hex(0xffffff), 0.5}, {0.5, hex(0xffffff), 0}, {1, hex(0x000000), 0.35}});
    cairo_paint(cr);
    cairo_restore(cr);
    // The outline waits until the clip is lifted, since half of its width lies outside the disc.
    draw::circle(cr, c, r);
    draw::stroke(cr, darker(a, 0.45), 2);
}

// The base point is the middle of the seat on the floor and s scales all parts. The ears top out
// at 1.34 s, so s = 150 makes a bear about 201 units tall.
void teddy(cairo_t* cr, Point base, double s) {
    const Rgb fur = hex(0xb07a48), light = hex(0xe0b888);
    draw::groundShadow(cr, base, s * 0.6, s * 0.1);
    // Feet, arms and ears come first so that the body and head, painted next, cover their inner
    // ends.
    for (double side : {-1.0, 1.0}) {
        draw::ellipse(cr, base + Point{side * s * 0.28, -s * 0.12}, s * 0.2, s * 0.14);
        draw::shaded(cr, fur, 1.5);
        draw::ellipse(cr, base + Point{side * s * 0.42, -s * 0.55}, s * 0.12, s * 0.2);
        draw::shaded(cr, fur, 1.5);
        draw::circle(cr, base + Point{side * s * 0.25, -s * 1.22}, s * 0.12);
        draw::shaded(cr, fur, 1.5);
        draw::circle(cr, base + Point{side * s * 0.25, -s * 1.22}, s * 0.06);
        draw::flat(cr, light);
    }
    draw::ellipse(cr, base + Point{0, -s * 0.45}, s * 0.36, s * 0.42);
    draw::shaded(cr, fur, 2);
    draw::ellipse(cr, base + Point{0, -s * 0.42}, s * 0.2, s * 0.25);
    draw::flat(cr, light);
    draw::circle(cr, base + Point{0, -s * 1.02}, s * 0.3);
    draw::shaded(cr, fur, 2);
    draw::ellipse(cr, base + Point{0, -s * 0.94}, s * 0.13, s * 0.1);
    draw::flat(cr, light);
    draw::ellipse(cr, base + Point{0, -s * 0.97}, s * 0.05, s * 0.035);
    draw::flat(cr, hex(0x2a1a10));
    for (double side : {-1.0, 1.0}) {
        draw::circle(cr, base + Point{side * s * 0.1, -s * 1.08}, s * 0.03);
        draw::flat(cr, hex(0x2a1a10));
    }
    // Two triangles meet at one point, 0.74 s above the base, and are filled together as a bow
    // tie.
    draw::polygon(cr, {base + Point{-s * 0.16, -s * 0.8}, base + Point{0, -s * 0.74}, base + Point{-s * 0.16, -s * 0.68}});
    draw::polygon(cr, {base + Point{s * 0.16, -s * 0.8}, base + Point{0, -s * 0.74}, base + Point{s * 0.16, -s * 0.68}});
    draw::flat(cr, hex(0xe63946), 1, 1, hex(0x8a1a20));
}

void train(cairo_t* cr, Point centre, Prng& random) {
    // oval track
    for (double r : {0.0, 14.0}) {
        draw::ellipse(cr, centre, 420 + r, 120 + r * 0.3);
        draw::stroke(cr, hex(0x8a8a96), 4);
    }
    for (int i = 0; i < 60; ++i) {
        const double a = 2 * pi * i / 60;
        // The radii 427 and 122 lie midway between the rails, so the sleepers sit centred on the
        // track.
        const Point p = centre + Point{std::cos(a) * 427, std::sin(a) * 122};
        // Save and restore undo the translation and rotation for each sleeper; without them the
        // transforms would pile up.
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, a);
        draw::rect(cr, -14, -3, 28, 6);
        draw::flat(cr, hex(0x8a5a3a));
        cairo_restore(cr);
    }
    // engine and carriages along the front of the track
    double x = centre.x - 300;
    // Serves as the rail height for the whole train. Wheel centres are 12 or 14 above it with
    // radii 14 and 12, so engine and carriages reach the same neighbourhood of the track.
    const double y = centre.y + 100;
    draw::rect(cr, x, y - 80, 70, 60);
    draw::shaded(cr, hex(0xe63946), 2);
    draw::rect(cr, x + 70, y - 55, 80, 35);
    draw::shaded(cr, hex(0x2a9d8f), 2);
    draw::rect(cr, x + 110, y - 90, 20, 35);
    draw::shaded(cr, hex(0x333344), 1.5);
    draw::rect(cr, x + 8, y - 70, 30, 24);
    draw::flat(cr, hex(0xd8f2fc), 1, 2, hex(0x8a1a20));
    // Puffs drift right and up while growing through radii 12, 17, 22 and fading through 0.8, 0.6,
    // 0.4.
    for (int i = 0; i < 3; ++i) {  // smoke puffs
        draw::circle(cr, {x + 130 + i * 26.0, y - 110 - i * 20.0}, 12 + i * 5);
        draw::flat(cr, hex(0xffffff), 0.8 - i * 0.2);
    }
    for (double wx : {x + 20, x + 60, x + 100, x + 135}) {
        draw::circle(cr, {wx, y - 12}, 14);
        draw::flat(cr, hex(0x333344), 1, 2, hex(0x111118));
        draw::circle(cr, {wx, y - 12}, 5);
        draw::flat(cr, hex(0xe9c46a));
    }
    // The engine is 150 long, so this leaves a gap of 20 before the first carriage. Carriages are
    // 115 long at a pitch of 130, which leaves 15 for the coupling bar drawn at x - 15.
    x += 170;
    for (int car = 0; car < 3; ++car, x += 130) {
        // Picks palette entries 2, 5 and 0 for the three carriages, so neighbours differ. Stepping
        // by 3 in a list of 8 avoids repeats, and the modulo keeps the index in range.
        const Rgb colour = toyColours[(car * 3 + 2) % toyColours.size()];
        draw::rect(cr, x, y - 70, 115, 50);
        draw::shaded(cr, colour, 2);
        if (car == 1) {
            for (int k = 0; k < 4; ++k) {
                draw::circle(cr, {x + 20 + k * 25.0, y - 75}, 13);
                draw::shaded(cr, random.pick(toyColours), 1.2);
            }
        } else {
            // The tops differ, y - 110 and y - 104, so that blocks of 36 and 30 share a bottom
            // edge at y - 74, just above the carriage wall.
            block(cr, x + 20, y - 110, 36, random.pick(toyColours), car);
            block(cr, x + 62, y - 104, 30, random.pick(toyColours), car + 1);
        }
        for (double wx : {x + 25, x + 90}) {
            draw::circle(cr, {wx, y - 14}, 12);
            draw::flat(cr, hex(0x333344), 1, 2, hex(0x111118));
        }
        draw::rect(cr, x - 15, y - 34, 15, 5);
        draw::flat(cr, hex(0x333344));
    }
}

void rockingHorse(cairo_t* cr, Point base) {
    cairo_move_to(cr, base.x - 150, base.y - 30);
    cairo_curve_to(cr, base.x - 80, base.y + 10, base.x + 80, base.y + 10, base.x + 150, base.y - 30);
    draw::stroke(cr, hex(0x8a4a2a), 14);
    // Legs splay outwards: a foot at -80 has its top at -56. The tops end inside the body ellipse,
    // which is painted afterwards and hides them.
    for (double x : {-80.0, -40.0, 40.0, 80.0}) {
        cairo_move_to(cr, base.x + x, base.y - 15);
        cairo_line_to(cr, base.x + x * 0.7, base.y - 120);
    }
    draw::stroke(cr, hex(0xf6eee0), 12);
    draw::ellipse(cr, {base.x, base.y - 140}, 110, 45);
    draw::shaded(cr, hex(0xf6eee0), 2.5);
    cairo_move_to(cr, base.x + 70, base.y - 160);
    cairo_line_to(cr, base.x + 120, base.y - 260);
    cairo_line_to(cr, base.x + 190, base.y - 240);
    cairo_line_to(cr, base.x + 185, base.y - 210);
    cairo_line_to(cr, base.x + 135, base.y - 210);
    cairo_line_to(cr, base.x + 105, base.y - 140);
    cairo_close_path(cr);
    draw::shaded(cr, hex(0xf6eee0), 2.5);
    // Steps of 5 across and 13 up follow the back of the neck. Each tuft is 18 tall, so neighbours
    // overlap into one mane.
    for (int i = 0; i < 7; ++i) {  // mane
        draw::ellipse(cr, {base.x + 90 + i * 5.0, base.y - 170 - i * 13.0}, 14, 9);
    }
    draw::flat(cr, hex(0xe63946), 1, 1.5, hex(0x8a1a20));
    cairo_move_to(cr, base.x - 100, base.y - 150);
    cairo_curve_to(cr, base.x - 150, base.y - 150, base.x - 170, base.y - 100, base.x - 160, base.y - 70);
    draw::stroke(cr, hex(0xe63946), 12);
    draw::rect(cr, base.x - 30, base.y - 190, 60, 30);
    draw::shaded(cr, hex(0x2a9d8f), 2);
    draw::circle(cr, {base.x + 150, base.y - 232}, 5);
    draw::flat(cr, hex(0x1a1a1a));
}

// Here base is the bottom left corner of the front, unlike teddy or drum, where it is the middle.
// The order makes the box look full: lid, wand, balls, then the front that covers their lower
// parts.
void toyBox(cairo_t* cr, Point base, Prng& random) {
    draw::groundShadow(cr, base + Point{120, 0}, 160, 14);
    // the lid stands open behind the toys that fill the box
    draw::polygon(cr, {{base.x + 6, base.y - 160}, {base.x - 20, base.y - 300}, {base.x + 230, base.y - 300}, {base.x + 240, base.y - 160}});
    draw::shaded(cr, hex(0x5a9fd0), 2.5);
    draw::polygon(cr, {{base.x + 30, base.y - 180}, {base.x + 12, base.y - 280}, {base.x + 210, base.y - 280}, {base.x + 216, base.y - 180}});
    draw::stroke(cr, hex(0x3f7fb0), 3);
    cairo_move_to(cr, base.x + 170, base.y - 150);
    cairo_line_to(cr, base.x + 200, base.y - 250);
    draw::stroke(cr, hex(0x8a5a3a), 5);
    draw::star(cr, {base.x + 202, base.y - 256}, 5, 24, 10);
    draw::shaded(cr, hex(0xe9c46a), 1.5);
    for (int i = 0; i < 5; ++i) {
        // Centres lie around 6 above the rim at base.y - 160, so roughly the upper half of each
        // ball stays visible once the front is painted.
        draw::circle(cr, {base.x + 36 + i * 42.0, base.y - 166 + random.spread(8)}, random.uniform(20, 28));
        draw::shaded(cr, random.pick(toyColours), 1.5);
    }
    // Confines the planks to the 240 by 160 front so that none of their drawing can show beyond
    // the box outline.
    cairo_save(cr);
    draw::rect(cr, base.x, base.y - 160, 240, 160);
    cairo_clip(cr);
    art::planks(cr, {base.x, base.y - 160, base.x + 240, base.y}, 40, false, hex(0x4f8fc0), random);
    cairo_restore(cr);
    draw::rect(cr, base.x, base.y - 160, 240, 160);
    draw::stroke(cr, hex(0x2a4a6a), 3);
    draw::star(cr, {base.x + 120, base.y - 80}, 5, 34, 15);
    draw::shaded(cr, hex(0xf6f0e6), 2);
}

// Here y is the top of the board, where the toys stand. Random items are set down from left to
// right until the cursor passes the limit.
void shelf(cairo_t* cr, double x, double y, double w, Prng& random) {
    draw::rect(cr, x, y, w, 14);
    draw::shaded(cr, hex(0xb07a48), 1.5);
    for (double bx : {x + 20, x + w - 40}) {
        draw::polygon(cr, {{bx, y + 14}, {bx + 20, y + 14}, {bx + 20, y + 40}});
        draw::flat(cr, hex(0x8a5a3a));
    }
    double cx = x + 10;
    // Tests where an item starts, not where it ends. Each branch moves cx on by at least 50, plus
    // 10 of spacing, so the loop ends; a width of 50 or less leaves the board empty.
    while (cx < x + w - 40) {
        const int kind = random.below(4);
        if (kind == 0) {  // books
            for (int k = 0; k < 4; ++k, cx += 16) {
                const double h = random.uniform(50, 80);
                draw::rect(cr, cx, y - h, 14, h);
                draw::shaded(cr, random.pick(toyColours), 1.2);
            }
        } else if (kind == 1) {
            ball(cr, {cx + 24, y - 24}, 24, random.pick(toyColours), hex(0xffffff));
            cx += 54;
        } else if (kind == 2) {
            block(cr, cx, y - 36, 36, random.pick(toyColours), random.below(4));
            cx += 50;
        } else {  // ring stacker
            cairo_move_to(cr, cx + 30, y);
            cairo_line_to(cr, cx + 30, y - 90);
            draw::stroke(cr, hex(0xd8a060), 6);
            // Rings shrink from 30 to 14 as they rise by 16 each, and the top one, at y - 74,
            // stays below the post's end at y - 90.
            for (int k = 0; k < 5; ++k) {
                draw::ellipse(cr, {cx + 30, y - 10 - k * 16.0}, 30 - k * 4.0, 9);
                draw::shaded(cr, toyColours[k], 1.2);
            }
            cx += 66;
        }
        cx += 10;
    }
}

// The point is the centre of the balloon. The string is drawn first, from the lower edge at 1.2 r
// down to 3.4 r, so r = 40 needs 136 units below the centre.
void balloon(cairo_t* cr, Point at, double r, Rgb colour) {
    cairo_move_to(cr, at.x, at.y + r * 1.2);
    cairo_curve_to(cr, at.x + 10, at.y + r * 2, at.x - 14, at.y + r * 2.6, at.x + 4, at.y + r * 3.4);
    draw::stroke(cr, hex(0x6a6a70), 1.5);
    draw::ellipse(cr, at, r, r * 1.2);
    draw::radial(cr, at + Point{-r * 0.35, -r * 0.45}, r * 1.6, {{0, lighter(colour, 0.55)}, {0.45, colour}, {1, darker(colour, 0.35)}});
    cairo_fill(cr);
    draw::polygon(cr, {at + Point{-5, r * 1.2}, at + Point{5, r * 1.2}, at + Point{0, r * 1.2 - 7}});
    draw::flat(cr, darker(colour, 0.2));
}

void kite(cairo_t* cr, Point at) {
    draw::polygon(cr, {at + Point{0, -70}, at + Point{50, 0}, at + Point{0, 90}, at + Point{-50, 0}});
    draw::shaded(cr, hex(0x9b5de5), 2);
    // The third corner is the centre itself, which flattens the lower side, so just the upper half
    // of the kite is tinted.
    draw::polygon(cr, {at + Point{0, -70}, at + Point{50, 0}, at, at + Point{-50, 0}});
    draw::flat(cr, hex(0xf15bb5), 0.8);
    std::vector<Point> tail;
    // The inclusive limit gives nine points. The first has a sine of 0 and so lands exactly on the
    // kite's bottom tip, and the bows below read up to tail[8].
    for (int i = 0; i <= 8; ++i) tail.push_back(at + Point{20 * std::sin(i * 1.1), 90.0 + i * 22});
    draw::smoothOpen(cr, tail);
    draw::stroke(cr, hex(0x5a4636), 2);
    for (int i = 2; i <= 8; i += 2) {
        // The corners are listed in crossing order on purpose: the outline cuts through its own
        // middle and gives two triangles, a bow.
        draw::polygon(cr, {tail[i] + Point{-9, -6}, tail[i] + Point{9, 6}, tail[i] + Point{9, -6}, tail[i] + Point{-9, 6}});
        draw::flat(cr, toyColours[i % toyColours.size()]);
    }
}

// The rectangle is the picture area; the wooden border adds 10 on all sides. Contents are placed
// as fractions of w and h, so the same drawing fits 110 by 90 or 60 by 60. The boat version draws
// nothing from random.
void frame(cairo_t* cr, double x, double y, double w, double h, bool boat, Prng& random) {
    draw::rect(cr, x - 10, y - 10, w + 20, h + 20);
    draw::shaded(cr, hex(0xc8864a), 2);
    draw::rect(cr, x, y, w, h);
    draw::flat(cr, hex(0xfdf8ee));
    cairo_save(cr);
    draw::rect(cr, x, y, w, h);
    cairo_clip(cr);
    if (boat) {
        draw::rect(cr, x, y + h * 0.65, w, h * 0.35);
        draw::flat(cr, hex(0x7ec8f0));
        draw::polygon(cr, {{x + w * 0.2, y + h * 0.62}, {x + w * 0.8, y + h * 0.62}, {x + w * 0.7, y + h * 0.75}, {x + w * 0.3, y + h * 0.75}});
        draw::flat(cr, hex(0xe63946));
        draw::polygon(cr, {{x + w * 0.5, y + h * 0.15}, {x + w * 0.5, y + h * 0.58}, {x + w * 0.78, y + h * 0.58}});
        draw::flat(cr, hex(0xffffff), 1, 2, hex(0x457b9d));
    } else {
        art::sun(cr, {x + w * 0.7, y + h * 0.3}, w * 0.14, hex(0xffd166), hex(0xfff4c2));
        draw::rect(cr, x + w * 0.15, y + h * 0.5, w * 0.4, h * 0.4);
        draw::flat(cr, hex(0xf4a261), 1, 2, hex(0x8a4a2a));
        draw::polygon(cr, {{x + w * 0.1, y + h * 0.5}, {x + w * 0.35, y + h * 0.25}, {x + w * 0.6, y + h * 0.5}});
        draw::flat(cr, hex(0xe63946), 1, 2, hex(0x8a1a20));
        art::grassField(cr, {x, y + h * 0.85, x + w, y + h}, 40, 10, hex(0x3f8a3a), hex(0x8ac26a), random);
    }
    cairo_restore(cr);
}

void clock(cairo_t* cr, Point at, double r) {
    draw::circle(cr, at, r + 8);
    draw::shaded(cr, hex(0x2a9d8f), 2);
    draw::circle(cr, at, r);
    draw::flat(cr, hex(0xfffaf0));
    for (int i = 0; i < 12; ++i) {  // dots, not figures, mark the hours
        // Angle 0 points to three o'clock, so indices 0, 3, 6 and 9 are the quarter hours and get
        // the larger dots.
        const double a = 2 * pi * i / 12;
        draw::circle(cr, at + Point{std::cos(a), std::sin(a)} * (r * 0.8), i % 3 == 0 ? 4 : 2.2);
    }
    draw::flat(cr, hex(0x264653));
    // Each hand starts at the centre with its own move. The shorter points near ten and the longer
    // near two, so the clock shows about ten past ten.
    cairo_move_to(cr, at.x, at.y);
    cairo_line_to(cr, at.x - r * 0.4, at.y - r * 0.25);
    cairo_move_to(cr, at.x, at.y);
    cairo_line_to(cr, at.x + r * 0.5, at.y - r * 0.35);
    draw::stroke(cr, hex(0x264653), 4);
}

void drum(cairo_t* cr, Point base) {
    draw::groundShadow(cr, base, 70, 12);
    draw::rect(cr, base.x - 55, base.y - 70, 110, 70);
    draw::shaded(cr, hex(0xe63946), 2);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, base.x - 55 + i * 27.5, base.y - 66);
        cairo_line_to(cr, base.x - 55 + (i + 1) * 27.5, base.y - 4);
    }
    draw::stroke(cr, hex(0xf1c453), 3);
    draw::ellipse(cr, {base.x, base.y - 70}, 55, 14);
    draw::flat(cr, hex(0xfdf4e0), 1, 2.5, hex(0xb08a40));
    // The one value sets both place and tilt: -0.5 puts a stick 30 to the left, turned by -0.75
    // radians, and 0.3 puts one 18 to the right, turned by 0.45.
    for (double a : {-0.5, 0.3}) {
        cairo_save(cr);
        cairo_translate(cr, base.x + a * 60, base.y - 90);
        cairo_rotate(cr, a * 1.5);
        // Coordinates are now relative to the stick's pivot, so the knob at (0, -42) stays at its
        // upper end whatever the tilt.
        draw::roundedRect(cr, -4, -40, 8, 60, 4);
        draw::shaded(cr, hex(0xd8a060), 1);
        draw::circle(cr, {0, -42}, 8);
        draw::shaded(cr, hex(0xf6f0e6), 1);
        cairo_restore(cr);
    }
}

// The base is the ground point midway between the wheels. The cabin covers the top of the body,
// and the wheels go on last so that they overlap its lower edge.
void toyCar(cairo_t* cr, Point base, Rgb colour) {
    draw::groundShadow(cr, base, 70, 10);
    draw::roundedRect(cr, base.x - 60, base.y - 45, 120, 32, 10);
    draw::shaded(cr, colour, 2);
    draw::roundedRect(cr, base.x - 32, base.y - 72, 64, 32, 12);
    draw::shaded(cr, colour, 2);
    draw::roundedRect(cr, base.x - 24, base.y - 66, 22, 20, 5);
    draw::roundedRect(cr, base.x + 2, base.y - 66, 22, 20, 5);
    draw::flat(cr, hex(0xd8f2fc));
    for (double x : {-35.0, 35.0}) {
        draw::circle(cr, {base.x + x, base.y - 12}, 14);
        draw::flat(cr, hex(0x333344), 1, 2, hex(0x111118));
        draw::circle(cr, {base.x + x, base.y - 12}, 5);
        draw::flat(cr, hex(0xd8d8e0));
    }
}

class ToyRoomScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0x746f'7973; }

    // The calls run from the wall forward to the nearest objects, so their order decides what
    // hides what. It also fixes how the shared random stream is split between helpers.
    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        wall(cr, random);
        window(cr, random);
        art::bunting(cr, {560, 30}, {1500, 50}, 40, 26, toyColours);
        kite(cr, {640, 250});
        frame(cr, 1250, 90, 110, 90, true, random);
        frame(cr, 40, 500, 60, 60, false, random);
        clock(cr, {760, 140}, 40);
        // Boards lie at y = 260, 430 and 600. The tallest item is the stacker's post at 90, and
        // brackets hang 40 below a board, so a pitch of 170 keeps the rows apart.
        for (int i = 0; i < 3; ++i) shelf(cr, 820, 260.0 + i * 170, 640, random);
        // floor and rug
        draw::rect(cr, 0, floorY, W, H - floorY);
        cairo_save(cr);
        draw::rect(cr, 0, floorY, W, H - floorY);
        cairo_clip(cr);
        art::planks(cr, {0, floorY, W, H}, 42, false, hex(0xd8a868), random);
        cairo_restore(cr);
        // Largest ellipse first, so each smaller one leaves a ring of the last visible. Odd rings
        // are cream, and even ones take palette entries 3, 4, 5 and 6.
        for (int i = 0; i < 8; ++i) {
            draw::ellipse(cr, {760, 990}, 640 - i * 70, 190 - i * 21);
            draw::flat(cr, i % 2 ? hex(0xfff1d6) : toyColours[(i / 2 + 3) % toyColours.size()]);
        }
        draw::ellipse(cr, {760, 990}, 640, 190);
        // cairo_save does not store the path, so the ellipse built just before is still current
        // and becomes the clip. The dots' box, 120 to 1400 by 800 to 1180, is exactly that
        // ellipse's bounding box.
        cairo_save(cr);
        cairo_clip(cr);
        art::dots(cr, {120, 800, 1400, 1180}, 30, 3, hex(0xffffff), 0.35);
        cairo_restore(cr);
        train(cr, {760, 960}, random);
        rockingHorse(cr, {240, 900});
        toyBox(cr, {1180, 900}, random);
        teddy(cr, {980, 880}, 150);
        const Point stack{520, 860};
        // A pyramid of 3, 2 and 1 blocks, with each row moved right by half a step. Going upwards
        // and left to right matters: a new block covers the top face of those below and part of
        // its left neighbour's side.
        for (int row = 0; row < 3; ++row) {
            for (int k = 0; k < 3 - row; ++k) {
                block(cr, stack.x + k * 60 + row * 30, stack.y - row * 60, 56, toyColours[(row * 3 + k) % toyColours.size()], row + k);
            }
        }
        ball(cr, {130, 1110}, 60, hex(0xe63946), hex(0xf6f0e6));
        ball(cr, {1410, 1120}, 46, hex(0x2a9d8f), hex(0xe9c46a));
        for (int i = 0; i < 9; ++i) {
            // The 120 kept free at the right leaves room for the largest block, which is 70 wide
            // with its side face. The index i runs to 8 and is wrapped inside block.
            block(cr, random.uniform(40, W - 120), random.uniform(1080, 1150), random.uniform(40, 56), random.pick(toyColours), i);
        }
        drum(cr, {1340, 1040});
        toyCar(cr, {660, 1170}, hex(0x4361ee));
        // a spinning top
        draw::polygon(cr, {{780, 1120}, {720, 1060}, {840, 1060}});
        draw::shaded(cr, hex(0xf4a261), 2);
        draw::ellipse(cr, {780, 1060}, 60, 18);
        draw::shaded(cr, hex(0xe63946), 2);
        for (int i = 0; i < 6; ++i) {
            // Centres stop at x = 780 and radii at 40, so the balloons end at 820, where the
            // shelves begin. The longest string ends at y = 696, above the floor.
            balloon(cr, {random.uniform(560, 780), random.uniform(380, 560)}, random.uniform(28, 40), random.pick(toyColours));
        }
    }

    std::vector<PropRegion> propRegions() const override {
        return {{{200, floorY + 260, 1320, H}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                     // Centres the front face on the given point, with side 1.2 radius. The depth
                     // faces make it lopsided, reaching 0.9 radius to the right but 0.6 to the
                     // left. The callback captures nothing, so it does not depend on the scene
                     // object staying alive.
                     block(cr, at.x - radius * 0.6, at.y - radius * 0.6, radius * 1.2, random.pick(toyColours),
                           random.below(4));
                 }}};
    }
};

}  // namespace

// The class has internal linkage, so other files obtain the scene through this function; the
// caller owns the result.
std::unique_ptr<Scene> makeToyRoomScene() { return std::make_unique<ToyRoomScene>(); }
