#pragma once
// The generator's record of every number it drew in a picture: the item it stands for, the text
// drawn and the outline of its ink. The validator holds it against the item list and the mask.
#include <filesystem>
#include <string>
#include <vector>

#include "Geometry.h"

struct InkEntry {
    std::string instanceName;
    std::string text;
    Polygon inkHull;
};

void writeInkRecord(const std::filesystem::path& file, const std::vector<InkEntry>& entries);
// Empty when the file cannot be read.
std::vector<InkEntry> readInkRecord(const std::filesystem::path& file);
