#pragma once
// zlib streams (RFC 1950): inflate with a cap on the output, deflate.
//
// inflate tells a buffer that is no zlib stream at all (its two-byte header fails the check, so the
// caller can take the bytes as they are) from a stream that breaks later (Corrupt: bad data, a missing
// end, a preset dictionary) and from one whose output would pass the cap (TooLarge: a decompression
// bomb is stopped as soon as it passes the cap). Bytes after the end of the stream are ignored.
#include <cstddef>
#include <span>

#include "rt/Result.h"
#include "rt/Value.h"

namespace rt::zlib {

enum class InflateError { NotZlib, Corrupt, TooLarge };

// Whether the bytes begin with a valid zlib header (deflate method, window size, check bits).
bool hasZlibHeader(std::span<const std::uint8_t> data);

Result<Bytes, InflateError> inflate(std::span<const std::uint8_t> data, std::size_t maxOutput);

Bytes deflate(std::span<const std::uint8_t> data);

}  // namespace rt::zlib
