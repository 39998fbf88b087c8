#include "Glow.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <vector>

#include "display/Premultiply.h"
#include "render/BandPool.h"

namespace rt::filters {

namespace {

// Lookup tables from a blurred value to the glow's alpha and from an alpha to the tinted pixel.
struct GlowTables {
    explicit GlowTables(const GlowLook& look) {
        for (int value = 0; value < 256; ++value) {
            double strengthened = std::min(255.0, value * look.strength);
            alphaOfBlurred[value] = std::uint8_t(std::lround(strengthened * look.alpha));
            pixelOfAlpha[value] = premultiplied(look.color, value);
        }
    }

    std::uint32_t pixelOfBlurred(std::uint8_t blurred) const { return pixelOfAlpha[alphaOfBlurred[blurred]]; }

    std::array<std::uint8_t, 256> alphaOfBlurred;
    std::array<std::uint32_t, 256> pixelOfAlpha;
};

template <class Combine>
void combineRow(int width, const std::uint32_t* source, const std::uint8_t* blurred, std::uint32_t* out,
                Combine combine) {
    for (int x = 0; x < width; ++x) out[x] = combine(source[x], blurred[x]);
}

// One destination row from the source and the blurred plane, both already aligned to the destination.
// Inside flat art most pixels are left as they are (no glow over them, or the source covers it), so
// those take a shortcut.
void combine(const GlowLook& look, const GlowTables& tables, int width, const std::uint32_t* source,
             const std::uint8_t* blurred, std::uint32_t* out) {
    auto innerGlow = [&](std::uint32_t pixel, std::uint8_t value) {
        return tables.pixelOfAlpha[multiply255(tables.alphaOfBlurred[value], alphaOf(pixel))];
    };
    if (look.inner && (look.knockout || look.hideObject)) {
        combineRow(width, source, blurred, out, innerGlow);
    } else if (look.inner) {
        combineRow(width, source, blurred, out, [&](std::uint32_t pixel, std::uint8_t value) {
            if (value == 0) return pixel;
            std::uint32_t glow = innerGlow(pixel, value);
            return glow + scalePixel(pixel, 255 - alphaOf(glow));
        });
    } else if (look.knockout) {
        combineRow(width, source, blurred, out, [&](std::uint32_t pixel, std::uint8_t value) {
            return scalePixel(tables.pixelOfBlurred(value), 255 - alphaOf(pixel));
        });
    } else if (look.hideObject) {
        combineRow(width, source, blurred, out,
                   [&](std::uint32_t, std::uint8_t value) { return tables.pixelOfBlurred(value); });
    } else {
        combineRow(width, source, blurred, out, [&](std::uint32_t pixel, std::uint8_t value) {
            if (value == 0 || alphaOf(pixel) == 255) return pixel;
            return pixel + scalePixel(tables.pixelOfBlurred(value), 255 - alphaOf(pixel));
        });
    }
}

// Copies what overlaps `row` of a span that begins at spanStart in the row's coordinates.
template <class T>
void copySpan(const T* span, int spanStart, int spanLength, std::vector<T>& row) {
    int begin = std::max(0, spanStart);
    int end = std::min(int(row.size()), spanStart + spanLength);
    if (begin < end) std::copy(span + (begin - spanStart), span + (end - spanStart), row.begin() + begin);
}

}  // namespace

FilterMargin glowMargin(const GlowLook& look) {
    if (look.inner) return {};
    const int spreadX = look.blur.spreadX();
    const int spreadY = look.blur.spreadY();
    return {std::max(0, spreadX - look.offsetX), std::max(0, spreadY - look.offsetY),
            std::max(0, spreadX + look.offsetX), std::max(0, spreadY + look.offsetY)};
}

void paintGlow(const GlowLook& look, const PixelView& source, const PixelView& destination) {
    const FilterMargin margin = glowMargin(look);
    assert(destination.width == source.width + margin.left + margin.right);
    assert(destination.height == source.height + margin.top + margin.bottom);

    // The plane holds the moved source grown by the blur's spread; (planeX, planeY) is its corner in
    // the destination.
    const int spreadX = look.blur.spreadX();
    const int spreadY = look.blur.spreadY();
    AlphaPlane plane(source.width + 2 * spreadX, source.height + 2 * spreadY, look.inner ? 0xFF : 0);
    copyChannel(source, 24, look.inner, plane, spreadX, spreadY);
    look.blur.apply(plane);
    const int planeX = margin.left + look.offsetX - spreadX;
    const int planeY = margin.top + look.offsetY - spreadY;

    const GlowTables tables(look);
    BandPool::shared().runRows(destination.height, destination.width, [&](int begin, int end) {
        std::vector<std::uint32_t> sourceRow(destination.width);
        std::vector<std::uint8_t> blurredRow(destination.width);
        for (int y = begin; y < end; ++y) {
            std::fill(sourceRow.begin(), sourceRow.end(), 0);
            if (int sourceY = y - margin.top; sourceY >= 0 && sourceY < source.height)
                copySpan(source.row(sourceY), margin.left, source.width, sourceRow);
            std::fill(blurredRow.begin(), blurredRow.end(), plane.outside);
            if (int planeRow = y - planeY; planeRow >= 0 && planeRow < plane.height)
                copySpan(plane.row(planeRow), planeX, plane.width, blurredRow);
            combine(look, tables, destination.width, sourceRow.data(), blurredRow.data(), destination.row(y));
        }
    });
}

}  // namespace rt::filters
