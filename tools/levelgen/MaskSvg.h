#pragma once
// The item masks as SVG: one closed path per item (M, L and Z only), its id the item's instance
// name, in the picture's own pixel coordinates without transforms.
#include <filesystem>
#include <string>
#include <vector>

#include "Geometry.h"

struct MaskShape {
    std::string id;
    Polygon outline;
};

struct MaskFile {
    int width = 0, height = 0;
    std::vector<MaskShape> shapes;
    std::vector<std::string> problems;  // what could not be read as a mask
};

void writeMaskSvg(const std::filesystem::path& file, int width, int height, const std::vector<MaskShape>& shapes);
MaskFile readMaskSvg(const std::filesystem::path& file);
