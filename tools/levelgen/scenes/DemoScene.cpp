// The instructions' demo picture: a bright meadow with a kite, a cottage and a tree, its five
// numbers large and clear, each where the demonstration's hand taps it.
#include <cmath>
#include <numbers>

#include "Elements.h"
#include "Paint.h"
#include "scenes/Scenes.h"

namespace {

// Paints a fixed meadow from back to front, so that later shapes cover earlier ones, and hands the
// number layout five set spots with a style that keeps them uncovered. The main things stand at
// literal positions on a 1000 by 1000 picture, while the loose details draw from the one random
// stream passed through paint. A call added or removed there that takes draws shifts the random
// details painted after it.
constexpr double pi = std::numbers::pi;
// Side of the square picture. width() and height() return the same number and must change with it.
constexpr double S = 1000;

class DemoScene final : public Scene {
public:
    std::uint64_t seed() const override { return 0xde30; }
    int width() const override { return 1000; }
    int height() const override { return 1000; }

    NumberStyle numberStyle() const override {
        NumberStyle style;
        // Numbers meant to be seen at once.
        style.minSalience = style.maxSalience = 60;
        style.quietShare = 1;
        // With a share of 0 chance() is false for every number, as uniform() is never below 0, so
        // none is given a prop.
        style.occludedShare = 0;
        return style;
    }

    // Centred on the points where the demonstration programs tap (see the demo art test).
    std::vector<NumberSpot> fixedSpots() const override {
        return {
            {{586, 493}, 150, -28, true},  // n1: tapped at (570, 488) and (602, 497)
            {{800, 790}, 120, 12, true},   // n2: never tapped
            {{667, 103}, 120, 10, true},   // n3
            {{134, 500}, 120, -8, true},   // n4
            {{372, 324}, 115, 14, true},   // n5
        };
    }

    void paint(Canvas& canvas, Prng& random) const override {
        cairo_t* cr = canvas.cr();
        art::verticalBand(cr, 0, 620, S, hex(0x5bb8ee), hex(0xd8f1fb));
        art::sun(cr, {150, 130}, 70, hex(0xfff1b0), hex(0xfff8d8));
        art::cloud(cr, {420, 170}, 260, hex(0xffffff), hex(0xd5e6f2), random);
        art::cloud(cr, {860, 260}, 220, hex(0xffffff), hex(0xd5e6f2), random);
        art::hills(cr, S, 560, 700, 40, 300, hex(0x9ccf7e), hex(0x7dbb62), Noise(41), 1.5);
        art::verticalBand(cr, 620, S, S, hex(0x86c95a), hex(0x4f9a38));
        art::grassField(cr, {0, 620, S, S}, 2500, 16, hex(0x3f8a2c), hex(0xa8de78), random);
        art::house(cr, {40, 700}, 200, 230, {hex(0xf3d7a6), hex(0xc4563f), hex(0xffffff), hex(0x6f92b0)}, random);
        art::roundTree(cr, {900, 720}, 340, hex(0x4f9e3f), hex(0x7a5535), random);
        child(cr, {690, 770});
        kite(cr);
        draw::blob(cr, {500, 860}, 200, 70, 0.05, random, 11);
        // This only sets the source; the blob is still the current path for the fill. The gradient
        // runs from 790 to 930, the centre's 860 less and plus the vertical radius of 70.
        draw::linear(cr, {0, 790}, {0, 930}, {{0, hex(0x8fd3e6)}, {1, hex(0x3a8fb0)}});
        cairo_fill(cr);
        for (int i = 0; i < 30; ++i) {
            const Point at{random.uniform(20, 980), random.uniform(660, 980)};
            // Leaves 30 px beyond the pond's long radius of 200. The test is a circle, so a spot
            // at (500, 700), 160 away, is skipped too.
            if (distance(at, {500, 860}) < 230) continue;
            art::flower(cr, at, random.uniform(9, 14), 8, random.chance(0.5) ? hex(0xffffff) : hex(0xff7aa8),
                        hex(0xffd34a), random.uniform(0, pi));
        }
        art::butterfly(cr, {300, 640}, 46, 0.3, hex(0xff9f43), hex(0x30304a));
        art::butterfly(cr, {640, 700}, 38, -0.4, hex(0xc86dd7), hex(0x30304a));
        for (int i = 0; i < 5; ++i) art::bird(cr, {random.uniform(250, 600), random.uniform(220, 420)}, random.uniform(16, 24), hex(0x4a5a6a));
    }

    std::vector<PropRegion> propRegions() const override { return {}; }

private:
    static void child(cairo_t* cr, Point feet) {
        draw::groundShadow(cr, feet, 30, 6);
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, feet.x + side * 6, feet.y - 40);
            cairo_line_to(cr, feet.x + side * 9, feet.y);
        }
        draw::stroke(cr, hex(0x3a4a6a), 7);
        draw::roundedRect(cr, feet.x - 14, feet.y - 78, 28, 42, 10);
        draw::shaded(cr, hex(0xf2545b), 1.5);
        // The raised hand ends at feet + (24, -96): for feet at (690, 770) that is (714, 674),
        // where the kite's string ends. Move one and the other must follow.
        cairo_move_to(cr, feet.x + 10, feet.y - 70);
        cairo_line_to(cr, feet.x + 24, feet.y - 96);
        draw::stroke(cr, hex(0xf3c8a0), 6);
        draw::circle(cr, {feet.x, feet.y - 92}, 14);
        draw::shaded(cr, hex(0xf3c8a0), 1.5);
        cairo_new_sub_path(cr);
        // As y grows downwards, pi to 2 pi is the upper half of the circle; the fill closes it
        // with a straight edge.
        cairo_arc(cr, feet.x, feet.y - 95, 14, pi, 2 * pi);
        draw::flat(cr, hex(0x7a4a2a));
    }

    static void kite(cairo_t* cr) {
        const Point top{830, 240}, right{880, 295}, bottom{830, 390}, left{780, 295}, middle{830, 295};
        draw::polygon(cr, {top, right, bottom, left});
        draw::shaded(cr, hex(0xf2545b), 2);
        draw::polygon(cr, {top, right, middle});
        draw::flat(cr, hex(0xffd24a), 0.9);
        draw::polygon(cr, {bottom, left, middle});
        draw::flat(cr, hex(0xffd24a), 0.9);
        std::vector<Point> tail;
        for (int i = 0; i <= 10; ++i) tail.push_back({830 + 24 * std::sin(i * 0.9), 390.0 + i * 12});
        draw::smoothOpen(cr, tail);
        draw::stroke(cr, hex(0x5b4636), 2);
        for (int i = 2; i <= 10; i += 3) {
            // This order of corners makes the outline cross itself, giving two triangles that meet
            // at the tail like a bow.
            draw::polygon(cr, {tail[i] + Point{-9, -5}, tail[i] + Point{9, 5}, tail[i] + Point{9, -5}, tail[i] + Point{-9, 5}});
            draw::flat(cr, hex(0x3a86ff));
        }
        cairo_move_to(cr, left.x, left.y);
        cairo_curve_to(cr, 760, 420, 730, 560, 714, 674);
        draw::stroke(cr, hex(0xffffff), 1.5, 0.8);
    }
};

}  // namespace

std::unique_ptr<Scene> makeDemoScene() { return std::make_unique<DemoScene>(); }
