#pragma once
// The files that make up the art of one picture.
#include <filesystem>

#include "main/objects/olevels/LevelItemLists.h"

struct LevelArtFiles {
    std::filesystem::path picture;  // PNG
    std::filesystem::path masks;    // SVG
    std::filesystem::path ink;      // the generator's record of the numbers drawn
    std::filesystem::path coverage; // PNG: the pixels that the numbers' ink and the foreground cover
    std::filesystem::path bare;     // PNG: the picture as it was before its numbers were painted
};

LevelArtFiles levelArtFiles(const LevelItemList& list, const std::filesystem::path& artDir,
                            const std::filesystem::path& inkDir);
