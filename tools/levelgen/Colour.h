#pragma once
// Colours as the level art mixes them: RGB in [0, 1], with HSL for shifting hue and lightness.
#include <cstdint>

struct Rgb {
    double r = 0, g = 0, b = 0;
};

struct Hsl {
    double h = 0;  // degrees, [0, 360)
    double s = 0;
    double l = 0;
};

Rgb hex(std::uint32_t rrggbb);
// CIELAB (D65), in which equal distances look about equally different.
struct Lab {
    double l = 0, a = 0, b = 0;
};

Hsl toHsl(Rgb colour);
Rgb toRgb(Hsl colour);

Rgb mix(Rgb from, Rgb to, double amount);
Rgb lighter(Rgb colour, double amount);  // towards white
Rgb darker(Rgb colour, double amount);   // towards black

// How different two colours look: the distance in CIELAB (D65), about 2 where a difference just
// shows and 100 between black and white.
double colourDifference(Rgb a, Rgb b);
double labDifference(Lab a, Lab b);
Lab toLab(Rgb colour);
