/*
 * Compresses and expands zlib streams in memory. inflate() checks the header, then alternates
 * between feeding input and draining a fixed buffer until zlib reports the end of the stream. It
 * gives up on corrupt or truncated data and on output beyond the caller's limit.
 */
#include "rt/Zlib.h"

#include <zlib.h>

#include <algorithm>

namespace rt::zlib {
namespace {

using Inflated = Result<Bytes, InflateError>;

// Feeds at most this much to zlib at once (its counters are 32-bit).
constexpr std::size_t kChunk = 1 << 16;

}  // namespace

bool hasZlibHeader(std::span<const std::uint8_t> data) {
    if (data.size() < 2) return false;
    unsigned method = data[0] & 0x0F, windowBits = data[0] >> 4;
    // For example, 0x78 0x9C passes: the method is 8, the window value is 7, and 0x78 * 256 + 0x9C
    // = 30876 = 31 * 996.
    return method == Z_DEFLATED && windowBits <= 7 && (data[0] * 256u + data[1]) % 31 == 0;
}

Inflated inflate(std::span<const std::uint8_t> data, std::size_t maxOutput) {
    if (!hasZlibHeader(data)) return Inflated::failure(InflateError::NotZlib);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return Inflated::failure(InflateError::Corrupt);
    // Every exit after a successful inflateInit goes through here, so zlib's state is released.
    auto finish = [&](Inflated result) {
        inflateEnd(&stream);
        return result;
    };
    Bytes output;
    std::uint8_t buffer[kChunk];
    for (;;) {
        if (stream.avail_in == 0 && !data.empty()) {
            std::size_t take = std::min(data.size(), kChunk);
            stream.next_in = const_cast<Bytef*>(data.data());
            stream.avail_in = static_cast<uInt>(take);
            data = data.subspan(take);
        }
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        int status = ::inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR with room for output means no progress is possible: the input ended too early.
        if (status != Z_OK && status != Z_STREAM_END) return finish(Inflated::failure(InflateError::Corrupt));
        std::size_t produced = sizeof buffer - stream.avail_out;
        // Checked before appending, so output never grows past maxOutput; exactly maxOutput bytes
        // are accepted.
        if (output.size() + produced > maxOutput) return finish(Inflated::failure(InflateError::TooLarge));
        output.insert(output.end(), buffer, buffer + produced);
        if (status == Z_STREAM_END) return finish(std::move(output));
    }
}

Bytes deflate(std::span<const std::uint8_t> data) {
    // compressBound gives the worst-case length. compress takes size as the capacity and sets it
    // to the length written, which the resize then applies.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes output(size);
    compress(output.data(), &size, data.data(), static_cast<uLong>(data.size()));
    output.resize(size);
    return output;
}

}  // namespace rt::zlib
