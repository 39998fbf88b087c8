#pragma once
// The outlines of the hidden numbers, set in the shipped font family (Comfortaa Regular and
// Bold). The font files are registered in a fontconfig configuration of their own for this
// process, so no other installed font can stand in for them.
#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Geometry.h"

// A number's outline centred on its ink, at a reference size.
struct NumberOutline {
    std::shared_ptr<cairo_path_t> path;  // with curves, for drawing
    Polygon inkHull;                     // the convex hull of its ink
    double inkHeight = 0;
};

class NumberFont {
public:
    explicit NumberFont(const std::filesystem::path& fontDir);
    ~NumberFont();
    NumberFont(const NumberFont&) = delete;
    NumberFont& operator=(const NumberFont&) = delete;

    const NumberOutline& outline(const std::string& text, bool bold);

private:
    NumberOutline build(const std::string& text, bool bold) const;

    struct Pango;
    std::unique_ptr<Pango> pango_;
    std::map<std::pair<std::string, bool>, NumberOutline> outlines_;
};
