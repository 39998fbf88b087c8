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

// How much a hidden number may stand out of its picture (InkContrast), one band for every level:
// at the field's default zoom, where the whole picture is in view, its salience is at most 8.5, so
// that none shows at first glance; at the largest zoom it is at least 3.5, so that a patient eye
// finds every one. Unpainted, a number measures 0 at both; the demo's numbers, meant to be seen at
// once, measure about 60 and have no upper bound.
struct VisibilityBand {
    double leastAtLargestZoom, mostAtDefaultZoom;
};
inline constexpr VisibilityBand hiddenNumberBand{3.5, 8.5};
inline constexpr VisibilityBand demoNumberBand{3.5, 1e9};
VisibilityBand bandOf(const LevelItemList& list);

// The least and most salience of a picture's numbers at both zooms.
struct VisibilityFigures {
    double leastAtDefaultZoom = 1e9, mostAtDefaultZoom = 0, leastAtLargestZoom = 1e9, mostAtLargestZoom = 0;
};

struct MeasuredArt {
    const std::vector<InkEntry>& ink;
    const MaskFile& mask;
    cairo_surface_t* picture;
    cairo_surface_t* bare;
    const InkCoverage& coverage;
};

// Every number's salience, measured in the finished picture, inside the band; the figures go to
// `figures` when given.
Problems checkContrast(const MeasuredArt& art, VisibilityBand band, VisibilityFigures* figures = nullptr);
std::string describe(const VisibilityFigures& figures, VisibilityBand band);

// The size in a PNG file's header; zero when it is not a PNG.
PictureSize pngSize(const std::filesystem::path& file);

// All of the above on the files of one picture, with its numbers' figures when asked for.
Problems validateLevelArt(const LevelItemList& list, const LevelArtFiles& files, VisibilityFigures* figures = nullptr);
