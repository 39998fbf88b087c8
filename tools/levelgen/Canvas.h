#pragma once
// A picture being drawn: a Cairo image surface with its context, read back for colour samples
// and written out as PNG.
#include <cairo.h>

#include <filesystem>

#include "Colour.h"
#include "Geometry.h"

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Mean colour of the pixels in the box (clipped to the picture).
    Rgb averageColour(const Box& box) const;
    // How much the lightness varies over the box (standard deviation over a 3 x 3 grid of its
    // parts): about 0 on a smooth sky, 0.1 and more over detail.
    double lightnessSpread(const Box& box) const;
    // Fine film grain over the whole picture: each pixel brightened or darkened a little.
    void addGrain(double strength, std::uint64_t seed);
    void writePng(const std::filesystem::path& file) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
