// A sunny street market: tall painted houses with shutters and balconies, bunting overhead, and
// striped stalls heaped with fruit, vegetables, bread, cheese and flowers over the cobbles.
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Paints in layers onto a cairo context, from sky to houses to stalls to loose goods, so whatever
// is drawn later hides what lies beneath it. Small helpers for fruit, crates, baskets and loaves
// take a position and are combined by the stall and by the scene's paint method. One Prng is
// passed by reference through the helpers that vary, so adding, removing or reordering a draw
// changes the values that come after it. Coordinates are picture units with y growing downward.
// The fruit helper also serves the prop drawer that the scene hands out.
constexpr double pi = std::numbers::pi;
constexpr double W = levelPictureWidth, H = levelPictureHeight;
constexpr double street = 700;  // where the houses meet the cobbles

const std::vector<Rgb> plaster{hex(0xf2c48d), hex(0xe8907a), hex(0xf6e3b4), hex(0xb7d3c0), hex(0xf0b0a0), hex(0xd9c0e0)};
// Flower boxes and tulips pick from this list too, so a change here recolours more than the
// bunting.
const std::vector<Rgb> flags{hex(0xe63946), hex(0xf1c453), hex(0x2a9d8f), hex(0x457b9d), hex(0xf4a261), hex(0xffffff)};

// Here top is a y coordinate, so a smaller value gives a taller house. The wall runs from there
// down to the street line.
void facade(cairo_t* cr, double x, double width, double top, Rgb wall, Prng& random) {
    draw::rect(cr, x, top, width, street - top);
    draw::shaded(cr, wall, 2, 0.08);
    draw::rect(cr, x - 6, top - 14, width + 12, 16);
    draw::shaded(cr, lighter(wall, 0.3), 1.5);
    const Rgb shutter = random.pick(std::vector<Rgb>{hex(0x3f7f5f), hex(0x3a6fa0), hex(0x9a4a3a), hex(0x5a8a9a)});
    // Rounding down keeps cells at 70 or wider, about what a 36 wide window needs with an 18 wide
    // shutter on both sides. A width of 180 gives 2 columns of 90, and 260 gives 3 of about 87.
    // Below 70 there would be no column at all, so callers must pass more than that.
    const int columns = static_cast<int>(width / 70);
    const double cell = width / columns;
    // Rows start only above 500, which leaves the ground floor for the door. With top at 90 they
    // fall at 120, 240, 360 and 480; with top at 200 only at 230, 350 and 470.
    for (double y = top + 30; y < street - 200; y += 120) {
        for (int c = 0; c < columns; ++c) {
            const double wx = x + c * cell + cell / 2 - 18;
            draw::roundedRect(cr, wx, y, 36, 60, 16);
            draw::linear(cr, {wx, y}, {wx, y + 60}, {{0, hex(0x3a4a6a)}, {1, hex(0x6a8ab0)}});
            cairo_fill(cr);
            // cairo_fill has used up the path, so the same shape is built again for the frame.
            draw::roundedRect(cr, wx, y, 36, 60, 16);
            draw::stroke(cr, hex(0xf6efe0), 3);
            for (double side : {-1.0, 1.0}) {
                const double sx = side < 0 ? wx - 18 : wx + 36;
                draw::rect(cr, sx, y + 2, 18, 58);
                draw::shaded(cr, shutter, 1.2);
                for (double ly = y + 8; ly < y + 58; ly += 6) {
                    cairo_move_to(cr, sx + 2, ly);
                    cairo_line_to(cr, sx + 16, ly);
                }
                draw::stroke(cr, darker(shutter, 0.35), 1);
            }
            if (random.chance(0.5)) {  // flower box
                draw::rect(cr, wx - 6, y + 58, 48, 12);
                draw::shaded(cr, hex(0x9a5a3a), 1.2);
                for (int k = 0; k < 5; ++k) {
                    art::flower(cr, {wx - 2 + k * 10, y + 56}, 6, 5, random.pick(flags), hex(0xffe066), k);
                }
            }
        }
        if (random.chance(0.4)) {  // balcony railing
            draw::rect(cr, x + 10, y + 72, width - 20, 5);
            draw::flat(cr, hex(0x2f3440));
            // The bars gather in one path and are filled together by the next call.
            for (double bx = x + 14; bx < x + width - 12; bx += 9) draw::rect(cr, bx, y + 77, 2.5, 26);
            draw::flat(cr, hex(0x2f3440));
            draw::rect(cr, x + 10, y + 102, width - 20, 5);
            draw::flat(cr, hex(0x2f3440));
        }
    }
    // arched doorway at street level
    const double dx = x + width * random.uniform(0.25, 0.6);
    cairo_move_to(cr, dx, street);
    cairo_line_to(cr, dx, street - 110);
    // With y pointing down, going from pi to 2 * pi sweeps over the top, from the left jamb to the
    // right one.
    cairo_arc(cr, dx + 35, street - 110, 35, pi, 2 * pi);
    cairo_line_to(cr, dx + 70, street);
    cairo_close_path(cr);
    draw::shaded(cr, hex(0x6a3a2a), 2);
}

void fruit(cairo_t* cr, Point at, double r, Rgb colour, bool stalk) {
    draw::circle(cr, at, r);
    // The gradient's centre sits up and to the left of the fruit, which puts the light spot there
    // and the dark rim at the lower right.
    draw::radial(cr, at + Point{-r * 0.35, -r * 0.35}, r * 1.6, {{0, lighter(colour, 0.45)}, {0.5, colour}, {1, darker(colour, 0.35)}});
    // Preserving the path lets the outline reuse the circle.
    cairo_fill_preserve(cr);
    draw::stroke(cr, darker(colour, 0.45), 1);
    if (stalk) {
        draw::leaf(cr, at + Point{0, -r * 0.8}, -pi / 3, r * 0.8, r * 0.25);
        draw::flat(cr, hex(0x4f9a3a));
    }
}

// Stacks rows from the bottom up, centring each on base.x, with base.y as the line the lowest row
// rests on. The width left shrinks by 1.7 * r per row: for width 90 and r 13 it goes 90, 67.9,
// 45.8, giving 3, 2 and 1 fruits, and stops at 23.7 because that is less than one fruit. r must be
// positive, or the width would not shrink and the loop would not end.
void fruitPile(cairo_t* cr, Point base, double width, double r, Rgb colour, bool stalks, Prng& random) {
    int row = 0;
    for (double w = width; w >= 2 * r; w -= 1.7 * r, ++row) {
        const int count = static_cast<int>(w / (2 * r));
        for (int i = 0; i < count; ++i) {
            const double x = base.x - count * r + r + i * 2 * r + random.spread(2);
            // Without stalks the last chance is not drawn at all, so switching them on also shifts
            // the random values used afterwards.
            fruit(cr, {x, base.y - r - row * 1.55 * r}, r * random.uniform(0.92, 1.05),
                  mix(colour, random.chance(0.5) ? lighter(colour, 0.2) : darker(colour, 0.15), random.uniform()),
                  stalks && random.chance(0.3));
        }
    }
}

// Drawn after the pile it belongs to, so the boards cover the lowest fruit and the rest seems to
// stand inside the crate.
void crateFront(cairo_t* cr, double x, double y, double w, double h, Prng& random) {
    cairo_save(cr);
    draw::rect(cr, x, y, w, h);
    cairo_clip(cr);
    // The box given to the planks holds two opposite corners, unlike draw::rect, which takes a
    // width and a height.
    art::planks(cr, {x, y, x + w, y + h}, h / 3, false, hex(0xc49a64), random);
    cairo_restore(cr);
    // Clipping consumed the first rectangle, and the restore lifts the clip so that the outline
    // keeps its full thickness.
    draw::rect(cr, x, y, w, h);
    draw::stroke(cr, hex(0x5a3c25), 2.5);
}

void basket(cairo_t* cr, Point base, double w, double h) {
    cairo_move_to(cr, base.x - w / 2, base.y - h);
    cairo_line_to(cr, base.x + w / 2, base.y - h);
    cairo_line_to(cr, base.x + w * 0.4, base.y);
    cairo_line_to(cr, base.x - w * 0.4, base.y);
    cairo_close_path(cr);
    draw::shaded(cr, hex(0xc8a060), 1.5);
    for (double y = base.y - h + 6; y < base.y; y += 8) {
        for (double x = base.x - w / 2; x < base.x + w / 2; x += 12) {
            // Rows are 8 apart, so y modulo 16 falls in the other half on the next row and shifts
            // it by 6, half the spacing, for a woven look.
            draw::ellipse(cr, {x + (static_cast<int>(y) % 16 < 8 ? 0 : 6), y}, 5, 3);
        }
    }
    draw::flat(cr, hex(0x8a6a3a), 0.6);
    // Starting a new sub-path keeps cairo from joining the handle to an earlier point with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, base.x, base.y - h, w * 0.4, pi, 2 * pi);
    draw::stroke(cr, hex(0x8a6a3a), 5);
}

void bread(cairo_t* cr, Point at, double length, double angle) {
    cairo_save(cr);
    // Moving and turning the axes lets the crust and its slashes be written around the origin and
    // tilt together.
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    draw::ellipse(cr, {0, 0}, length / 2, length * 0.18);
    draw::shaded(cr, hex(0xd89a50), 1.5, 0.25);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * length * 0.15 - 6, -length * 0.08);
        cairo_line_to(cr, i * length * 0.15 + 6, length * 0.02);
    }
    draw::stroke(cr, hex(0xf2d8a0), 3);
    cairo_restore(cr);
}

// base is the middle of the lower edge, and the lower ellipse still dips r * 0.25 below it. For r
// 34 the two ellipses lie 20.4 apart and are 17 high, so they do not touch and a band of the side
// shows between them.
void cheese(cairo_t* cr, Point base, double r) {
    draw::rect(cr, base.x - r, base.y - r * 0.6, 2 * r, r * 0.6);
    draw::shaded(cr, hex(0xf2c94c), 1.5);
    draw::ellipse(cr, {base.x, base.y - r * 0.6}, r, r * 0.25);
    draw::flat(cr, hex(0xf8dc7a), 1, 1.5, hex(0x8a6a20));
    draw::ellipse(cr, {base.x, base.y}, r, r * 0.25);
    draw::flat(cr, hex(0xd8a83c), 1, 1.5, hex(0x8a6a20));
}

struct Stall {
    double x, width;
    Rgb stripe;
};

// Works from back to front: wall, shelves, posts, awning, hanging strings, cloth, then crates.
// Heights are fixed for all stalls, and only the left edge, width and stripe colour differ.
void stall(cairo_t* cr, const Stall& s, Prng& random) {
    const double roof = 560, table = 860;
    // the stall's back wall with shelves of jars
    cairo_save(cr);
    draw::rect(cr, s.x + 10, roof + 40, s.width - 20, table - roof - 40);
    cairo_clip(cr);
    art::planks(cr, {s.x + 10, roof + 40, s.x + s.width - 10, table}, 30, true, hex(0x8a5a3a), random);
    cairo_restore(cr);
    for (double y : {roof + 130, roof + 210}) {
        draw::rect(cr, s.x + 14, y, s.width - 28, 8);
        draw::shaded(cr, hex(0xc49a64), 1);
        // Stopping 40 short of the right edge leaves room for the 22 wide jar and its wider lid.
        for (double x = s.x + 24; x < s.x + s.width - 40; x += random.uniform(28, 40)) {
            const double h = random.uniform(30, 46);
            const Rgb c = random.pick(std::vector<Rgb>{hex(0xe63946), hex(0xf4a261), hex(0x9b2226), hex(0xe9c46a), hex(0x6a994e)});
            draw::roundedRect(cr, x, y - h, 22, h, 6);
            draw::shaded(cr, c, 1.2, 0.25);
            draw::rect(cr, x - 2, y - h - 6, 26, 8);
            draw::flat(cr, hex(0xf6eee0), 1, 1, hex(0x8a6a4a));
        }
    }
    // The posts reach from the roof line to 1000. The awning and the cloth, painted later, hide
    // parts of them.
    for (double px : {s.x + 8, s.x + s.width - 18}) {
        draw::rect(cr, px, roof, 10, table + 140 - roof);
        draw::shaded(cr, hex(0x7a5535), 1.2);
    }
    // awning with a scalloped hem
    cairo_save(cr);
    cairo_move_to(cr, s.x - 10, roof + 40);
    cairo_line_to(cr, s.x + 20, roof - 40);
    cairo_line_to(cr, s.x + s.width - 20, roof - 40);
    cairo_line_to(cr, s.x + s.width + 10, roof + 40);
    cairo_close_path(cr);
    cairo_clip(cr);
    draw::rect(cr, s.x - 20, roof - 50, s.width + 40, 100);
    draw::flat(cr, hex(0xfbf6ec));
    // Stripes start left of the awning, end right of it and lean by 6, so they rely on the clip to
    // trim them to the sloping sides.
    for (double x = s.x - 20; x < s.x + s.width + 20; x += 48) {
        draw::polygon(cr, {{x, roof + 45}, {x + 24, roof + 45}, {x + 30, roof - 45}, {x + 6, roof - 45}});
    }
    draw::flat(cr, s.stripe);
    cairo_restore(cr);
    // The scallops hang below the awning's lower edge, so they can be drawn only once its clip is
    // gone. Each is 24 wide, the same as the step, so neighbours meet.
    for (double x = s.x - 10; x < s.x + s.width + 10; x += 24) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 12, roof + 40, 12, 0, pi);
        cairo_close_path(cr);
        draw::flat(cr, static_cast<int>((x - s.x) / 24) % 2 ? hex(0xfbf6ec) : s.stripe, 1, 1, darker(s.stripe, 0.4));
    }
    // hanging strings of peppers and garlic
    for (double x = s.x + 40; x < s.x + s.width - 30; x += random.uniform(60, 110)) {
        const double length = random.uniform(60, 120);
        cairo_move_to(cr, x, roof + 50);
        cairo_line_to(cr, x, roof + 50 + length);
        draw::stroke(cr, hex(0x8a6a3a), 1.5);
        // Chosen once per string, so peppers and garlic do not mix on the same one.
        const bool peppers = random.chance(0.5);
        for (double y = roof + 60; y < roof + 50 + length; y += 14) {
            if (peppers) {
                draw::leaf(cr, {x, y}, pi / 2 + random.spread(0.5), 20, 5);
                draw::shaded(cr, hex(0xd62828), 1);
            } else {
                draw::circle(cr, {x + random.spread(4), y}, 7);
                draw::shaded(cr, hex(0xf3ead6), 1);
            }
        }
    }
    // table with a cloth
    cairo_move_to(cr, s.x, table);
    cairo_line_to(cr, s.x + s.width, table);
    cairo_line_to(cr, s.x + s.width, table + 80);
    // Runs the hem from right to left in scallops of 30. A width that is a multiple of 30 lands
    // exactly on the left corner, as 330 does after eleven of them.
    for (double x = s.x + s.width; x > s.x; x -= 30) cairo_curve_to(cr, x - 8, table + 92, x - 22, table + 92, x - 30, table + 80);
    cairo_close_path(cr);
    draw::shaded(cr, s.stripe, 1.5, 0.12);
    cairo_save(cr);
    draw::rect(cr, s.x, table, s.width, 95);
    cairo_clip(cr);
    art::dots(cr, {s.x, table, s.x + s.width, table + 95}, 22, 4, hex(0xffffff), 0.5);
    cairo_restore(cr);
    // produce in crates on the table
    const std::vector<std::pair<Rgb, double>> produce{{hex(0xf77f00), 15}, {hex(0xd62828), 14}, {hex(0xf6d84a), 13},
                                                      {hex(0x6a994e), 14}, {hex(0x7b2d8b), 10}, {hex(0xe85d3f), 12}};
    // The limit keeps the last 100 wide crate inside the stall: at width 330 crates start 10, 115
    // and 220 from the left edge.
    for (double x = s.x + 10; x < s.x + s.width - 100; x += 105) {  // a raised back row of crates
        const auto& [colour, r] = random.pick(produce);
        // The green channel of the colour decides whether leaves may appear, so editing a produce
        // colour can add or remove them.
        fruitPile(cr, {x + 50, table - 70}, 96, r * 1.15, colour, colour.g > 0.5, random);
        crateFront(cr, x, table - 86, 100, 40, random);
    }
    // Starting 40 further right than the back row staggers the crates, and painting this row
    // second puts it in front.
    for (double x = s.x + 50; x < s.x + s.width - 100; x += 105) {
        const auto& [colour, r] = random.pick(produce);
        fruitPile(cr, {x + 50, table - 16}, 96, r * 1.25, colour, colour.g > 0.5, random);
        crateFront(cr, x, table - 34, 100, 36, random);
    }
}

class MarketScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0x6d61'726b'6574; }

    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        art::verticalBand(cr, 0, street, W, hex(0x79c2ee), hex(0xd6effa));
        for (int i = 0; i < 5; ++i) {
            art::cloud(cr, {random.uniform(0, W), random.uniform(40, 150)}, random.uniform(140, 240), hex(0xffffff),
                       hex(0xd8e8f0), random);
        }
        // The house width drawn inside the loop is also the step, so walls meet without gaps and
        // the last may run off the picture.
        for (double x = -20; x < W;) {
            const double width = random.uniform(180, 260);
            facade(cr, x, width, random.uniform(90, 200), random.pick(plaster), random);
            x += width;
        }
        for (int i = 0; i < 3; ++i) {
            art::bunting(cr, {-20, 180.0 + i * 70}, {W + 20, 230.0 + i * 60}, 90 + i * 20, 26, flags);
        }
        for (double x = 120; x < W; x += 260) {
            // The glow goes first so that the lantern stays solid in the middle of it.
            art::glow(cr, {x, 470}, 50, hex(0xffd98a), 0.5);
            draw::roundedRect(cr, x - 14, 450, 28, 40, 8);
            draw::shaded(cr, hex(0xe63946), 1.5);
        }
        draw::rect(cr, 0, street, W, H - street);
        cairo_save(cr);
        draw::rect(cr, 0, street, W, H - street);
        cairo_clip(cr);
        art::cobbles(cr, {0, street, W, H}, 36, hex(0xb8a890), hex(0x6a5e50), random);
        cairo_restore(cr);
        // These positions are plain numbers reaching to 1490 and do not follow a change of the
        // picture's width.
        const Stall stalls[] = {{30, 330, hex(0xe63946)}, {400, 340, hex(0x2a9d8f)}, {780, 330, hex(0x457b9d)},
                                {1150, 340, hex(0xf4a261)}};
        for (const Stall& s : stalls) stall(cr, s, random);
        // bread and cheese on the second stall's front, baskets and flower buckets on the ground
        for (int i = 0; i < 4; ++i) bread(cr, {470 + i * 60.0, 945}, 80, random.spread(0.3));
        // At 860, 940 and 1020 the cheeses stand before the third stall, which spans 780 to 1110.
        for (int i = 0; i < 3; ++i) cheese(cr, {860 + i * 80.0, 960}, 34);
        for (double x = 60; x < W; x += random.uniform(150, 230)) {
            const double y = random.uniform(1080, 1170);
            if (random.chance(0.5)) {
                basket(cr, {x, y}, 110, 60);
                // The pile rests 2 below the basket's rim and, being painted later, covers the
                // lower part of the handle.
                fruitPile(cr, {x, y - 58}, 90, 13, random.pick(std::vector<Rgb>{hex(0xd62828), hex(0xf77f00), hex(0x6a994e)}),
                          true, random);
            } else {
                draw::polygon(cr, {{x - 40, y - 70}, {x + 40, y - 70}, {x + 32, y}, {x - 32, y}});
                draw::shaded(cr, hex(0x8a9aa6), 1.5);
                for (int k = 0; k < 7; ++k) {
                    // The last argument runs from -0.24 to 0.24 across the seven flowers, with the
                    // middle one at zero.
                    art::tulip(cr, {x - 24 + k * 8, y - 60}, random.uniform(70, 110), random.pick(flags), hex(0x3f8a3a),
                               (k - 3) * 0.08);
                }
            }
        }
        for (int i = 0; i < 8; ++i) {
            fruit(cr, {random.uniform(0, W), random.uniform(1010, 1190)}, 12,
                  random.pick(std::vector<Rgb>{hex(0xd62828), hex(0xf77f00), hex(0xf6d84a)}), false);
        }
        for (int i = 0; i < 6; ++i) {
            art::bird(cr, {random.uniform(100, W - 100), random.uniform(30, 120)}, random.uniform(14, 22), hex(0x4a5a6a));
        }
    }

    std::vector<PropRegion> propRegions() const override {
        // Props use the colours of the loose fruit on the ground but do carry a stalk, and the
        // region starts 40 below the house fronts.
        return {{{0, street + 40, W, H}, [](cairo_t* cr, Point at, double radius, Prng& random) {
                     fruit(cr, at, radius * 0.75,
                           random.pick(std::vector<Rgb>{hex(0xd62828), hex(0xf77f00), hex(0xf6d84a)}), true);
                 }}};
    }
};

}  // namespace

std::unique_ptr<Scene> makeMarketScene() { return std::make_unique<MarketScene>(); }
