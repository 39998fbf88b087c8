#pragma once
// Pictures for a person to look at: all level pictures side by side, and one picture with its
// item shapes outlined over it.
#include <filesystem>
#include <vector>

#include "MaskSvg.h"

void writeContactSheet(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& out);
void writeMaskOverlay(const std::filesystem::path& picture, const MaskFile& mask, const std::filesystem::path& out);
