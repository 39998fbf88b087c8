/*
 * Checks that deflated bytes inflate back to the same data, and that inflate tells apart input
 * that is not zlib, a damaged stream and output over the caller's cap. The errors are compared by
 * kind.
 */
#include <gtest/gtest.h>

#include "rt/Zlib.h"

namespace zlib = rt::zlib;
using zlib::InflateError;

namespace {

rt::Bytes bytesOf(std::string_view text) { return rt::Bytes(text.begin(), text.end()); }

}  // namespace

TEST(Zlib, InflatesWhatItDeflated) {
    rt::Bytes original = bytesOf("the save tree, the save tree, the save tree");
    rt::Bytes packed = zlib::deflate(original);
    EXPECT_TRUE(zlib::hasZlibHeader(packed));
    auto unpacked = zlib::inflate(packed, original.size());
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, original);
}

TEST(Zlib, TellsARawAmf3FileFromACompressedOneAndFromABrokenStream) {
    // A save file starts with the AMF 3 object marker 0x0A: no zlib header can start so.
    rt::Bytes raw = {0x0A, 0x0B, 0x01, 0x01};
    EXPECT_EQ(zlib::inflate(raw, 1024).error(), InflateError::NotZlib);
    EXPECT_EQ(zlib::inflate({}, 1024).error(), InflateError::NotZlib);

    rt::Bytes packed = zlib::deflate(bytesOf(std::string(1000, 'x') + "end"));
    // The last four bytes are the checksum, so cutting six also removes two bytes of the
    // compressed data.
    rt::Bytes truncated(packed.begin(), packed.end() - 6);
    EXPECT_EQ(zlib::inflate(truncated, 1 << 20).error(), InflateError::Corrupt);
    rt::Bytes damaged = packed;
    // Byte 4 lies after the two-byte header, so the input still looks like zlib and fails as
    // corrupt.
    damaged[4] ^= 0xFF;
    EXPECT_EQ(zlib::inflate(damaged, 1 << 20).error(), InflateError::Corrupt);
    rt::Bytes wrongChecksum = packed;
    wrongChecksum.back() ^= 1;
    EXPECT_EQ(zlib::inflate(wrongChecksum, 1 << 20).error(), InflateError::Corrupt);
}

TEST(Zlib, StopsABombAtTheCap) {
    rt::Bytes bomb = zlib::deflate(rt::Bytes(16u << 20, 0));
    ASSERT_LT(bomb.size(), 100'000u);
    EXPECT_EQ(zlib::inflate(bomb, 1u << 20).error(), InflateError::TooLarge);
    rt::Bytes exact = zlib::deflate(rt::Bytes(1u << 20, 7));
    // The cap is inclusive: 1048576 bytes fit a cap of 1048576 and fail at 1048575.
    EXPECT_EQ(zlib::inflate(exact, 1u << 20)->size(), 1u << 20);
    EXPECT_EQ(zlib::inflate(exact, (1u << 20) - 1).error(), InflateError::TooLarge);
}
