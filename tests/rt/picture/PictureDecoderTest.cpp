/*
 * Gives decodePicture generated PNG and JPEG bytes, first whole, then damaged, then randomly
 * altered, and checks the bitmap or the refusal that comes back. A refusal must be a null result
 * plus a trace line naming the picture and the reason, so tests that expect one hold a
 * TraceCapture while they decode. The last test moves each limit to one below what the picture
 * needs and then to exactly that.
 */
#include <gtest/gtest.h>

#include <random>

#include "rt/PictureDecoder.h"
#include "rt/Trace.h"
#include "rt/picture/PictureSamples.h"

namespace rt {
namespace {

TEST(PictureDecoderTest, PngDecodesToItsSizeWithPremultipliedPixels) {
    auto bitmap = decodePicture(samples::redPng(37, 21), "red.png");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 37);
    EXPECT_EQ(bitmap->height(), 21);
    auto pixels = bitmap->pixels();
    EXPECT_EQ(pixels.at(5, 5), 0xFFFF0000u);
    // Alpha and the low byte, blue, are both about 128: a full channel of 255 at half alpha is
    // stored as 128. Stored without premultiplying, it would still read 255.
    auto corner = pixels.at(0, 0);
    EXPECT_NEAR(int(corner >> 24), 128, 1);
    EXPECT_NEAR(int(corner & 0xFF), 128, 1) << "colour premultiplied by its alpha";
}

TEST(PictureDecoderTest, JpegDecodesOpaque) {
    TempFolder scratch("jpeg");
    auto bitmap = decodePicture(samples::blueJpeg(16, 8, scratch), "blue.jpg");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 16);
    EXPECT_EQ(bitmap->height(), 8);
    auto pixel = bitmap->pixels().at(8, 4);
    EXPECT_EQ(pixel >> 24, 0xFFu);
    // JPEG is lossy, so blue is only required to be close to 255.
    EXPECT_GT(pixel & 0xFF, 240u);
}

TEST(PictureDecoderTest, BadBytesGiveNullAndATraceLine) {
    auto png = samples::redPng(40, 30);
    auto truncated = Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    auto corrupt = png;
    // The first 33 bytes (signature and IHDR chunk) and the last 12 (the IEND chunk) stay intact,
    // so the file still looks like a complete PNG and only its inside is damaged.
    for (std::size_t i = 40; i < corrupt.size() - 12; i += 3) corrupt[i] ^= 0x5A;
    auto huge = png;
    // The width is stored big-endian in bytes 16 to 19, so 40 becomes 0x7F000028.
    huge[16] = 0x7F;  // IHDR width near 2^31: refused from the header, before decoding
    Bytes jpegStart = {0xFF, 0xD8, 0xFF, 0xE0, 0x00};
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "no PNG or JPEG"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, "no PNG or JPEG"},
        {"truncated", truncated, "cut short"},
        {"corrupt", corrupt, "damaged"},
        {"huge", huge, "too large"},
        {"cut jpeg", jpegStart, "no PNG or JPEG"},
    };
    for (const auto& [what, bytes, reason] : cases) {
        // A fresh capture for each case, so that a line from an earlier case cannot satisfy this
        // one.
        TraceCapture trace;
        EXPECT_FALSE(decodePicture(bytes, what)) << what;
        EXPECT_TRUE(trace.contains(std::string(what) + ": ")) << what;
        EXPECT_TRUE(trace.contains(reason)) << what;
        EXPECT_NE(pictureProblem(bytes).value_or("").find(reason), std::string::npos) << what;
    }
    EXPECT_EQ(pictureProblem(png), std::nullopt);
}

TEST(PictureDecoderTest, MutatedPicturesNeverBreakTheDecoder) {
    TempFolder scratch("mutations");
    std::mt19937 random(11);
    TraceCapture quiet;
    for (const auto& original : {samples::redPng(24, 16), samples::blueJpeg(24, 16, scratch)}) {
        for (int round = 0; round < 150; ++round) {
            auto bytes = original;
            // One to four bytes are replaced by random values. Every fifth round also cuts the
            // copy, to anything from nothing to one byte short.
            for (int flips = 1 + round % 4; flips > 0; --flips) bytes[random() % bytes.size()] = std::uint8_t(random());
            if (round % 5 == 0) bytes.resize(random() % bytes.size());
            // Small limits keep a mutated header from asking for a slow, huge decode.
            if (auto bitmap = decodePicture(bytes, "mutated", {.maxSide = 64})) {
                // A mutated file may still decode. Null is as good an answer as a bitmap whose
                // sides lie within 1 and 64.
                EXPECT_TRUE(bitmap->width() > 0 && bitmap->width() <= 64);
                EXPECT_TRUE(bitmap->height() > 0 && bitmap->height() <= 64);
            }
        }
    }
}

TEST(PictureDecoderTest, LimitsOnBytesAndSidesAreKept) {
    auto png = samples::redPng(40, 30);
    TraceCapture trace;
    // Each refusal breaks one limit by one: a byte, a column (39 for 40) or a pixel (1199 for
    // 1200). The call that fits shows that the limits are inclusive.
    EXPECT_FALSE(decodePicture(png, "small limit", {.maxBytes = png.size() - 1}));
    EXPECT_FALSE(decodePicture(png, "narrow", {.maxSide = 39}));
    EXPECT_FALSE(decodePicture(png, "few pixels", {.maxPixels = 40 * 30 - 1}));
    EXPECT_TRUE(decodePicture(png, "fits", {.maxBytes = png.size(), .maxSide = 40, .maxPixels = 40 * 30}));
    EXPECT_FALSE(loadPicture("/no/such/picture.png"));
    EXPECT_TRUE(trace.contains("/no/such/picture.png"));
}

}  // namespace
}  // namespace rt
