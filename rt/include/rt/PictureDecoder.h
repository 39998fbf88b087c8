#pragma once
// PNG and JPEG pictures decoded (with SDL2_image) into premultiplied BitmapData.
//
// The size is read from the picture's header before anything is decoded, so that a picture over the
// limits costs nothing. Bytes that are no PNG or JPEG, are over the limits, or fail to decode
// (truncated, corrupt) give null and a trace line naming the source.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rt/BitmapData.h"

namespace rt {

struct PictureLimits {
    std::size_t maxBytes = 64u << 20;
    int maxSide = BitmapData::MAX_SIDE;
    long maxPixels = BitmapData::MAX_PIXELS;
};

// Why the bytes would be refused, judged from their size and header alone (no PNG or JPEG, cut short,
// no pixels, over the limits); nothing when they may be decoded. Decodes nothing, so it suits bytes
// from outside that are only to be kept.
std::optional<std::string> pictureProblem(std::span<const std::uint8_t> bytes, const PictureLimits& limits = {});

std::shared_ptr<BitmapData> decodePicture(std::span<const std::uint8_t> bytes, std::string_view source,
                                          const PictureLimits& limits = {});

// Reads and decodes a file; null and a trace line when it cannot be read.
std::shared_ptr<BitmapData> loadPicture(const std::filesystem::path& file, const PictureLimits& limits = {});

}  // namespace rt
