#pragma once
// Pictures for a person to look at: every level picture with its item shapes outlined over it, and
// all of them side by side on one contact sheet.
#include <filesystem>
#include <vector>

#include "MaskSvg.h"

struct SheetPicture {
    std::filesystem::path picture;
    MaskFile mask;
    std::filesystem::path overlay;  // where the picture with its shapes goes
};

// Writes each picture's overlay, then the contact sheet of all pictures in the given order.
void writeArtSheets(const std::vector<SheetPicture>& pictures, const std::filesystem::path& contactSheet);
