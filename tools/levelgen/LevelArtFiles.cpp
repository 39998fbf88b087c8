/*
 * Builds the five paths from the list's names: picture and masks from its class names, the
 * generator's records from its art name.
 */
#include "LevelArtFiles.h"

#include <string>

LevelArtFiles levelArtFiles(const LevelItemList& list, const std::filesystem::path& artDir,
                            const std::filesystem::path& inkDir) {
    return {artDir / (list.pictureClass() + ".png"), artDir / (list.masksClass() + ".svg"),
            inkDir / (std::string(list.artName) + ".ink"), inkDir / (std::string(list.artName) + ".coverage.png"),
            inkDir / (std::string(list.artName) + ".bare.png")};
}
