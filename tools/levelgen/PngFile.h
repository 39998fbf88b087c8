#pragma once
// Writes an opaque Cairo image surface as an 8-bit RGB PNG. Cairo's own writer spends most of a
// build's art time in its slowest compression; this one filters each row by the row above and
// compresses fast, which suits grainy illustrations well.
#include <cairo.h>

#include <filesystem>

void writeOpaquePng(cairo_surface_t* surface, const std::filesystem::path& file);
