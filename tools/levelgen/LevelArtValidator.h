#pragma once
// Checks the art of a picture against its item list: every rule that the level data must obey.
// Each check returns the problems it finds, one sentence each; none means the art is sound.
#include <string>
#include <vector>

#include "InkRecord.h"
#include "LevelArtFiles.h"
#include "MaskSvg.h"
#include "main/objects/olevels/LevelItemLists.h"

using Problems = std::vector<std::string>;

inline constexpr int maximumItemRows = 62;       // a game record writes an index as one base-62 digit
inline constexpr double minimumShapeSide = 16;   // px, so that every item can be tapped

struct PictureSize {
    int width = 0, height = 0;
};

// Ascending numbers, a twin row directly after its base row, at most two rows a number, names
// that match their numbers, at most 62 rows.
Problems checkItemRows(const std::vector<LevelItemRow>& rows);
// One shape for every row and none else; inside the picture, clear of each other, big enough.
Problems checkMaskShapes(const std::vector<LevelItemRow>& rows, const MaskFile& mask, PictureSize picture);
// Every row's number drawn once under its own shape, and no other number drawn anywhere.
Problems checkInk(const std::vector<LevelItemRow>& rows, const std::vector<InkEntry>& ink, const MaskFile& mask);

// The size in a PNG file's header; zero when it is not a PNG.
PictureSize pngSize(const std::filesystem::path& file);

// All of the above on the files of one picture.
Problems validateLevelArt(const LevelItemList& list, const LevelArtFiles& files);
