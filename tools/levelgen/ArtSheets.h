#pragma once
// Pictures for a person to look at: every level picture with its item shapes outlined over it, all
// of them side by side on one contact sheet, and for each picture a crop sheet: every number as a
// player sees it, in its neighbourhood at the field's default zoom and close up at its largest.
#include <filesystem>
#include <vector>

#include "MaskSvg.h"

struct SheetPicture {
    std::filesystem::path picture;
    MaskFile mask;
    std::filesystem::path overlay;  // where the picture with its shapes goes
    std::filesystem::path crops;    // where its crop sheet goes
};

// Writes each picture's overlay and crop sheet, then the contact sheet of all pictures in the given
// order.
void writeArtSheets(const std::vector<SheetPicture>& pictures, const std::filesystem::path& contactSheet);
