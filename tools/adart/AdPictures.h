#pragma once
// The two pictures of an advertised game: the square icon of the more-games strip (256 x 256) and
// the banner (512 x 256) with the game's emblem and its full title.
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Motifs.h"

class TitleFont {
public:
    // Registers the shipped font files for this process alone.
    explicit TitleFont(const std::filesystem::path& fontDir);
    ~TitleFont();
    TitleFont(const TitleFont&) = delete;
    TitleFont& operator=(const TitleFont&) = delete;

    // Sets the title, wrapped to the width, centred on (x, y), as large as fits up to `size` px.
    void draw(cairo_t* cr, const std::string& title, double x, double y, double width, double size) const;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface drawIcon(const GameArt& art);
Surface drawBanner(const GameArt& art, const std::string& title, const TitleFont& font);
