#pragma once
// Makes one level picture with its mask and ink record: paints the scene, lays out and paints the
// item list's numbers, lays a few foreground things over some of them, adds grain and writes
//   <artDir>/OEmbedsLevels_Picture<name>.png, <artDir>/OEmbedsLevels_Masks<name>.svg
//   and <inkDir>/<name>.ink.
#include <filesystem>

#include "NumberFont.h"
#include "Scene.h"
#include "main/objects/olevels/LevelItemLists.h"

void generatePicture(const LevelItemList& list, const Scene& scene, NumberFont& font,
                     const std::filesystem::path& artDir, const std::filesystem::path& inkDir);
