#pragma once
// Which pixels of a picture the numbers' paint covers, and which of them a foreground thing drawn
// later hides: two coverage maps of 0 to 1 a pixel, drawn with Cairo by the generator and written
// beside its ink record as one PNG (ink in red, foreground in green), so that the validator can
// measure every number in the finished picture.
#include <cairo.h>

#include <filesystem>
#include <memory>

class InkCoverage {
public:
    InkCoverage(int width, int height);
    // An empty (0 x 0) map when the file cannot be read.
    static InkCoverage read(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    // What is drawn on these contexts marks the pixels it covers; colours do not matter.
    cairo_t* ink() const { return ink_.cr.get(); }
    cairo_t* foreground() const { return foreground_.cr.get(); }

    // Makes what was drawn readable below; once after drawing, before reading.
    void flush() const;
    // 0 to 1; pixels outside the picture are 0.
    double inkAt(int x, int y) const { return ink_.at(x, y, width_, height_); }
    double foregroundAt(int x, int y) const { return foreground_.at(x, y, width_, height_); }

    void write(const std::filesystem::path& file) const;

private:
    struct Map {
        explicit Map(int width, int height);
        double at(int x, int y, int width, int height) const;

        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr;
    };

    int width_, height_;
    Map ink_, foreground_;
};
