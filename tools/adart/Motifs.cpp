/*
 * Draws emblems from cairo paths and gradients in a unit square with y pointing down, and pairs
 * each with a palette under a game id. gameArt hands out the pair, and the caller runs its
 * function pointer after moving and scaling the context. The emblem functions paint from back to
 * front, so the order of their calls decides what covers what. gear and roundedRect only add to
 * the current path and leave filling to the caller, while disc sets its own source and fills.
 */
#include "Motifs.h"

#include <cmath>
#include <map>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Shades a ball from a white highlight, set up and to the left, through the full colour at a
// quarter of the way to a darker rim: dividing by 400 instead of 255 leaves about 64% of each
// channel. The path must be empty on entry, or the arc would be joined to it by a line.
void disc(cairo_t* cr, double x, double y, double r, std::uint32_t rgb) {
    cairo_pattern_t* shade = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(shade, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(shade, 0.25, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0,
                                      (rgb & 255) / 255.0, 1);
    cairo_pattern_add_color_stop_rgba(shade, 1, ((rgb >> 16) & 255) / 400.0, ((rgb >> 8) & 255) / 400.0,
                                      (rgb & 255) / 400.0, 1);
    cairo_set_source(cr, shade);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}


// Alternates arcs at r and 0.8 r, each spanning pi / teeth; 8 teeth give 16 arcs of 22.5 degrees.
// cairo_arc draws a line from the current point to its start, which forms the flanks of the teeth.
void gear(cairo_t* cr, double cx, double cy, double r, int teeth) {
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
        const double radius = i % 2 == 0 ? r : r * 0.8;
        if (i == 0) cairo_move_to(cr, cx + radius * std::cos(a0), cy + radius * std::sin(a0));
        cairo_arc(cr, cx, cy, radius, a0, a1);
    }
    cairo_close_path(cr);
    // Without a new subpath a line would join the rim to the hub hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.35, 2 * kPi, 0);
}

// Round pebbles piled on a wave.
void pebbles(cairo_t* cr) {
    setColour(cr, 0x3FA7B5);
    cairo_move_to(cr, 0.05, 0.78);
    // Four waves of 0.225 run from x = 0.05 to 0.95, where the straight sides begin.
    for (int i = 0; i < 4; ++i) cairo_rel_curve_to(cr, 0.06, -0.07, 0.16, -0.07, 0.225, 0);
    cairo_line_to(cr, 0.95, 0.95);
    cairo_line_to(cr, 0.05, 0.95);
    cairo_close_path(cr);
    cairo_fill(cr);
    disc(cr, 0.30, 0.62, 0.15, 0xD98B5F);
    disc(cr, 0.62, 0.64, 0.17, 0x8C9EAF);
    disc(cr, 0.46, 0.38, 0.14, 0xE3C16F);
    disc(cr, 0.74, 0.36, 0.09, 0x7FBF7A);
}

// An apple whose leaf is a cog.
void orchard(cairo_t* cr) {
    setColour(cr, 0xC9A227);
    gear(cr, 0.66, 0.24, 0.14, 8);
    // Even-odd leaves the hub open, since a point there lies inside two outlines. The rule stays
    // in the context, so it is set back after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColour(cr, 0x6B4226);
    cairo_set_line_width(cr, 0.04);
    cairo_move_to(cr, 0.5, 0.36);
    cairo_curve_to(cr, 0.5, 0.28, 0.54, 0.22, 0.58, 0.2);
    cairo_stroke(cr);
    disc(cr, 0.38, 0.62, 0.24, 0xD2383C);
    disc(cr, 0.62, 0.62, 0.24, 0xD2383C);
}

// A glossy marble with a comet's tail.
void comet(cairo_t* cr) {
    cairo_pattern_t* tail = cairo_pattern_create_linear(0.1, 0.9, 0.6, 0.4);
    cairo_pattern_add_color_stop_rgba(tail, 0, 1, 0.8, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(tail, 1, 1, 0.85, 0.4, 0.9);
    cairo_set_source(cr, tail);
    cairo_move_to(cr, 0.05, 0.95);
    cairo_line_to(cr, 0.52, 0.3);
    cairo_line_to(cr, 0.7, 0.48);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(tail);
    // Drawn after the tail to hide its blunt end: both of the tail's upper corners lie about 0.13
    // from the marble's centre, well within its radius of 0.24.
    disc(cr, 0.62, 0.38, 0.24, 0x4F6BD8);
    setColour(cr, 0xFFFFFF, 0.8);
    for (auto [x, y, r] : {std::tuple{0.2, 0.2, 0.025}, {0.85, 0.78, 0.02}, {0.3, 0.5, 0.015}}) {
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// A hill with a burrow and three stacked crates.
void burrow(cairo_t* cr) {
    setColour(cr, 0x7FA650);
    cairo_move_to(cr, 0.02, 0.9);
    cairo_curve_to(cr, 0.2, 0.45, 0.8, 0.45, 0.98, 0.9);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColour(cr, 0x3B2A1E);
    // The scale flattens the half circle to 0.13 wide by 0.0975 high on each side of its centre.
    // Points are transformed as they are added and the path survives cairo_restore, so the fill
    // can follow it.
    cairo_save(cr);
    cairo_translate(cr, 0.34, 0.78);
    cairo_scale(cr, 1, 0.75);
    cairo_arc(cr, 0, 0, 0.13, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    const std::uint32_t crates[] = {0xE07A3F, 0x4DA3D9, 0xF2C94C};
    for (int i = 0; i < 3; ++i) {
        setColour(cr, crates[i]);
        // Crates are 0.15 high and stacked 0.16 apart, which leaves a gap of 0.01; the top one
        // sits 0.06 to the right.
        roundedRect(cr, 0.56 + (i == 2 ? 0.06 : 0), 0.66 - i * 0.16, 0.2, 0.15, 0.03);
        cairo_fill(cr);
    }
}

// A fan of cards beneath a glowing lantern.
void lantern(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The origin becomes the pivot below the cards, so the angles -0.35, 0 and 0.35 radians
        // spread them like a hand; the right card is drawn last and lies on top.
        cairo_translate(cr, 0.5, 0.92);
        cairo_rotate(cr, (i - 1) * 0.35);
        setColour(cr, 0xFDF6E3);
        roundedRect(cr, -0.14, -0.46, 0.28, 0.4, 0.03);
        cairo_fill_preserve(cr);
        setColour(cr, 0x9A6B3F);
        cairo_set_line_width(cr, 0.012);
        cairo_stroke(cr);
        setColour(cr, i == 1 ? 0xC0392B : 0x2C3E50);
        cairo_arc(cr, 0, -0.3, 0.05, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_pattern_t* halo = cairo_pattern_create_radial(0.5, 0.24, 0.02, 0.5, 0.24, 0.22);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.9, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.7, 0.3, 0);
    cairo_set_source(cr, halo);
    // The circle has the gradient's outer radius, where alpha is 0, so the glow ends without an
    // edge.
    cairo_arc(cr, 0.5, 0.24, 0.22, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    setColour(cr, 0xF39C3D);
    roundedRect(cr, 0.42, 0.14, 0.16, 0.2, 0.06);
    cairo_fill(cr);
}

// A brick wall with moss on its top.
void mortar(cairo_t* cr) {
    setColour(cr, 0xE8DCC8);
    cairo_rectangle(cr, 0.1, 0.3, 0.8, 0.6);
    cairo_fill(cr);
    for (int row = 0; row < 4; ++row) {
        // Odd rows are shifted by half a brick, and column -1 supplies the half brick at their
        // left end: in row 1 it spans 0.01 to 0.19 and is cut to 0.1 to 0.19. In even rows it ends
        // at 0.09, left of the wall, and is skipped. The wall colour shows through the 0.02 gaps
        // as joints.
        for (int col = -1; col < 4; ++col) {
            const double x = 0.1 + col * 0.2 + (row % 2) * 0.1;
            const double left = std::max(x + 0.01, 0.1), right = std::min(x + 0.19, 0.9);
            if (right <= left) continue;
            setColour(cr, (row + col) % 3 == 0 ? 0xB5523B : 0xC8674A);
            cairo_rectangle(cr, left, 0.31 + row * 0.15, right - left, 0.13);
            cairo_fill(cr);
        }
    }
    setColour(cr, 0x5E9C3A);
    cairo_move_to(cr, 0.06, 0.34);
    // Eight tufts of 0.11 carry the moss from x = 0.06 to 0.94, a little past both ends of the
    // wall; the two curves after them return along its lower edge.
    for (int i = 0; i < 8; ++i) cairo_rel_curve_to(cr, 0.02, -0.1, 0.09, -0.1, 0.11, 0);
    cairo_rel_curve_to(cr, -0.05, 0.06, -0.3, 0.03, -0.4, 0.1);
    cairo_curve_to(cr, 0.4, 0.36, 0.2, 0.44, 0.06, 0.34);
    cairo_fill(cr);
}

void plain(cairo_t* cr) { disc(cr, 0.5, 0.5, 0.3, 0x8E9CC8); }

}  // namespace

// Splits 0xRRGGBB into channels from 0 to 1: 0xC9A227 gives 201, 162 and 39, each over 255. The
// source stays set until another colour or pattern replaces it.
void setColour(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha);
}

// Both the table and the fallback are static, so the returned reference stays valid after the
// call. Palette values stand in the order skyTop, skyBottom, ink, glow.
const GameArt& gameArt(const std::string& gameId) {
    static const std::map<std::string, GameArt> art = {
        {"1101", {{0x9ED8E0, 0x2E6F8E, 0xFFFFFF, 0xE8F8FA}, pebbles}},
        {"1102", {{0xF6E7B4, 0x6E8B3D, 0xFFFFFF, 0xFFF6D8}, orchard}},
        {"1103", {{0x27306B, 0x0D1130, 0xFFE08A, 0x5968C9}, comet}},
        {"1104", {{0xBFE3F2, 0x7BB3D4, 0x3B2A1E, 0xFFFFFF}, burrow}},
        {"1105", {{0x3A2C5C, 0x1B1430, 0xFFD98A, 0x8E5A9E}, lantern}},
        {"1106", {{0xD7E9C9, 0x7E9B6A, 0x2F3B22, 0xF6FBEF}, mortar}},
    };
    static const GameArt fallback{{0x5A6EA8, 0x243052, 0xFFFFFF, 0x8E9CC8}, plain};
    auto found = art.find(gameId);
    return found != art.end() ? found->second : fallback;
}

// Only the four corner arcs are given; cairo joins them with the straight sides. The new subpath
// keeps the first arc from being tied to an earlier point. r should be at most half the shorter
// side, or the arcs overlap.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}
