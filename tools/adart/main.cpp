// Draws the pictures of the built-in ad list: for every game of list.xml, its icon and its banner,
// each written as <image id>.jpg (PNG content: the game's picture loader reads either kind).
//   adart <list.xml> <output folder> <font folder>
#include <pugixml.hpp>

#include <cairo.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "AdPictures.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: adart <list.xml> <output folder> <font folder>\n";
        return 2;
    }
    pugi::xml_document list;
    if (!list.load_file(argv[1])) {
        std::cerr << "adart: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    const TitleFont font(argv[3]);
    for (const auto& game : list.document_element().child("games").children("game")) {
        const GameArt& art = gameArt(game.child_value("game-id"));
        std::string title;
        for (const auto& text : game.child("texts").children("text")) {
            if (std::string(text.attribute("type").value()) == "big_caption") title = text.child_value();
        }
        for (const auto& image : game.child("images").children("image")) {
            const std::string type = image.attribute("type").value();
            Surface picture = type == "screen" ? drawBanner(art, title, font) : drawIcon(art);
            const auto file = out / (std::string(image.child_value()) + ".jpg");
            if (cairo_surface_write_to_png(picture.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
                std::cerr << "adart: cannot write " << file << "\n";
                return 1;
            }
        }
    }
    return 0;
}
