#pragma once
// A picture being drawn: a Cairo image surface with its context, read back for colour samples
// and written out as PNG.
#include <cairo.h>

#include <array>
#include <filesystem>
#include <memory>

#include "Colour.h"
#include "Geometry.h"

class Canvas {
public:
    Canvas(int width, int height);
    // A canvas of the other's size and pixels.
    static std::unique_ptr<Canvas> copyOf(const Canvas& other);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Mean colour of the pixels in the box (clipped to the picture).
    Rgb averageColour(const Box& box) const;
    // Mean colours of the box's parts in a 3 x 3 grid.
    std::array<Rgb, 9> colourGrid(const Box& box) const;
    // Fine film grain over the whole picture: each pixel brightened or darkened a little.
    // How much fine detail the box holds, from 0 on a smooth sky or a clean edge to 1 over
    // foliage, flowers or cobbles: the mean lightness step between pixels two apart, scaled.
    double detail(const Box& box) const;
    void addGrain(double strength, std::uint64_t seed);
    void writePng(const std::filesystem::path& file) const;

    // The pixels inside a polygon, kept to be put back after trying a paint on them.
    class Patch {
    public:
        Patch(const Canvas& canvas, Polygon outline);
        ~Patch();
        Patch(const Patch&) = delete;
        Patch& operator=(const Patch&) = delete;

        void restore() const;

    private:
        const Canvas& canvas_;
        Polygon outline_;
        int left_, top_;
        cairo_surface_t* copy_;
    };

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};
