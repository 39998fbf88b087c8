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
    // Every chunk of a PNG lies within the bytes, up to the closing IEND. The PNG decoder cannot be
    // trusted with one that is not: it may read past the end for ever.
    bool intact = true;
};

// Nothing when the bytes are neither, or the header is cut short.
std::optional<PictureHeader> readPictureHeader(std::span<const std::uint8_t> bytes);

}  // namespace rt
