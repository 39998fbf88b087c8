/*
 * Finds the format and pixel size of a PNG or JPEG without decoding it. PNG is tried first, with
 * its size at fixed offsets; a JPEG has to be walked segment by segment until one describes the
 * frame. bigEndian() checks no bounds, so its callers make sure the bytes are there.
 */
#include "picture/PictureHeader.h"

#include <algorithm>
#include <array>

namespace rt {
namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// A PNG side is read as 32 unsigned bits; clamping keeps 0x80000000 from turning into a negative
// int.
int toSide(std::uint32_t value) { return value > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(value); }

std::optional<PictureHeader> pngHeader(std::span<const std::uint8_t> bytes) {
    // The signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin())) return std::nullopt;
    if (bigEndian(bytes, 12, 4) != 0x49484452) return std::nullopt;
    return PictureHeader{PictureHeader::Format::Png, toSide(bigEndian(bytes, 16, 4)), toSide(bigEndian(bytes, 20, 4))};
}

// C4, C8 and CC lie within the range but start no frame.
bool isStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// These markers stand alone; taking the bytes after them for a length would throw the walk off.
bool hasNoLength(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9); }

std::optional<PictureHeader> jpegHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    // Walk the marker segments up to the frame header: length, precision, height, width.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            // One byte only, as the second 0xFF may itself begin the marker.
            ++at;
            continue;
        }
        if (hasNoLength(marker)) {
            at += 2;
            continue;
        }
        std::size_t length = bigEndian(bytes, at + 2, 2);
        if (isStartOfFrame(marker)) {
            // The loop vouches for four bytes, but the width ends at the ninth. In FF C0 00 11 08
            // 01 E0 02 80 the height is 480 and the width 640.
            if (at + 9 > bytes.size()) return std::nullopt;
            return PictureHeader{PictureHeader::Format::Jpeg, toSide(bigEndian(bytes, at + 7, 2)),
                                 toSide(bigEndian(bytes, at + 5, 2))};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker: FF E0 00 10 moves on by 18.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::span<const std::uint8_t> bytes) {
    if (auto png = pngHeader(bytes)) return png;
    return jpegHeader(bytes);
}

}  // namespace rt
