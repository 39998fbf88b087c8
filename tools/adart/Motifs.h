#pragma once
// The emblem of each advertised game, drawn into a square of side 1 at the origin (scale the context
// first). Every emblem is flat colour with soft gradients, in the manner of the game's own symbols.
#include <cairo.h>

#include <cstdint>
#include <string>

struct Palette {
    std::uint32_t skyTop;     // background gradient, top
    std::uint32_t skyBottom;  // background gradient, bottom
    std::uint32_t ink;        // titles
    std::uint32_t glow;       // the halo behind the emblem
};

struct GameArt {
    Palette palette;
    void (*drawEmblem)(cairo_t* cr);
};

// The art of a game by its id on the game server; a plain style for an id without art of its own.
const GameArt& gameArt(const std::string& gameId);

void setColour(cairo_t* cr, std::uint32_t rgb, double alpha = 1);

// Adds a closed rectangle with corners rounded by radius r to the current path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
