#pragma once
// Checks the art of a picture against its item list: every rule that the level data must obey.
// Each check returns the problems it finds, one sentence each; none means the art is sound.
#include <string>
#include <vector>

#include "InkContrast.h"
#include "InkCoverage.h"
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

// How much a hidden number may stand out of its picture: its salience (InkContrast) between 4.5 and
// 10. Below 4.5 a number in a busy part of a picture (grass, ferns, hedges) is lost even at full
// zoom, and a number left unpainted measures 0. Above 10 a number shows at first glance: painted
// at full strength, so that a player sees them at once, the forest's numbers measure 9 to 50. A
// middling number (600 px of ink) thus adds 4.5 to 10 to what its place shows by itself, a small
// one more, a large one less. The demo's numbers are meant to be seen at once and have no upper
// bound.
inline constexpr ContrastBand hiddenNumberContrast{4.5, 10};
inline constexpr ContrastBand demoNumberContrast{4.5, 1e9};

// Every number's contrast, measured in the finished picture, inside the band.
Problems checkContrast(const std::vector<InkEntry>& ink, const MaskFile& mask, cairo_surface_t* picture,
                       cairo_surface_t* bare, const InkCoverage& coverage, ContrastBand band);

// The size in a PNG file's header; zero when it is not a PNG.
PictureSize pngSize(const std::filesystem::path& file);

// All of the above on the files of one picture.
Problems validateLevelArt(const LevelItemList& list, const LevelArtFiles& files);
