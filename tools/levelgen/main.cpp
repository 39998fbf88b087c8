// levelgen NAME ART_DIR INK_DIR FONT_DIR
// Draws the picture NAME ("Level1" .. "Level10", "Demo") with its mask into ART_DIR and its ink
// record into INK_DIR, setting the numbers in the fonts found in FONT_DIR; then validates what it
// drew and prints how visible its numbers are, and any problem.
#include <exception>
#include <iostream>
#include <string_view>

#include "LevelArtValidator.h"
#include "NumberFont.h"
#include "PictureGenerator.h"
#include "Scene.h"

namespace {

const LevelItemList* itemListNamed(std::string_view name) {
    if (demoItemList().artName == name) return &demoItemList();
    for (const LevelItemList& list : levelItemLists()) {
        if (list.artName == name) return &list;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: levelgen NAME ART_DIR INK_DIR FONT_DIR\n";
        return 2;
    }
    const LevelItemList* list = itemListNamed(argv[1]);
    const auto scene = sceneFor(argv[1]);
    if (!list || !scene) {
        std::cerr << "levelgen: no picture named " << argv[1] << '\n';
        return 2;
    }
    try {
        NumberFont font(argv[4]);
        generatePicture(*list, *scene, font, argv[2], argv[3]);
        VisibilityFigures figures;
        const Problems problems = validateLevelArt(*list, levelArtFiles(*list, argv[2], argv[3]), &figures);
        std::cout << "levelgen: " << argv[1] << ": " << describe(figures, bandOf(*list)) << '\n';
        for (const std::string& problem : problems) std::cout << "levelgen: " << argv[1] << ": " << problem << '\n';
    } catch (const std::exception& error) {
        std::cerr << "levelgen: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
