#pragma once
// The kind and pixel size of a PNG or JPEG picture, read from its header without decoding it.
#include <cstdint>
#include <optional>
#include <span>

namespace rt {

struct PictureHeader {
    enum class Format { Png, Jpeg };
    Format format;
    int width = 0;
    int height = 0;
};

// Nothing when the bytes are neither, or the header is cut short.
std::optional<PictureHeader> readPictureHeader(std::span<const std::uint8_t> bytes);

}  // namespace rt
