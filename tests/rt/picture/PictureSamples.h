/*
 * Makes small PNG and JPEG pictures with known colours and reads and writes whole files, so that
 * tests need no picture files of their own. The PNG is drawn and encoded in memory with cairo,
 * while the JPEG takes a detour through a file in a scratch folder.
 */
#pragma once
// Pictures made on the spot for the picture and art tests.
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "rt/Value.h"
#include "support/TempFolder.h"

namespace rt::samples {

// An opaque red PNG whose top-left pixel is half-transparent white.
inline Bytes redPng(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    // SOURCE replaces the pixel, alpha included. With the default operator, half-transparent white
    // would blend with the red into an opaque pink.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    Bytes bytes;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto& out = *static_cast<Bytes*>(closure);
            // The encoder may hand over its output in several pieces, so each one is appended.
            out.insert(out.end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

inline void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
    // Opening an output file does not create missing folders, so they are made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void writeFile(const std::filesystem::path& file, std::string_view text) {
    writeFile(file, Bytes(text.begin(), text.end()));
}

inline Bytes readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives empty bytes here, not an error.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A solid blue JPEG of the given size, written with SDL2_image.
inline Bytes blueJpeg(int width, int height, const TempFolder& scratch) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
    // The name is fixed, so a second call with the same folder overwrites the first file. The
    // bytes returned earlier are not affected.
    auto file = scratch.path() / "blue.jpg";
    IMG_SaveJPG(surface, file.c_str(), 90);
    SDL_FreeSurface(surface);
    return readFile(file);
}

}  // namespace rt::samples
