#pragma once
// The bytes of the save file: exactly one AMF 3 value, the root OCache, with no header of any kind.
// The game writes them uncompressed (OCache::Pack) and also reads a zlib stream of them.
#include <cstdint>
#include <span>

#include "engine/core/OCache.h"
#include "rt/Result.h"

namespace SaveFile {

// The root of the tree in the bytes; a failure says why there is none. A tree is only taken when it
// can be written back as it is.
rt::Result<OCache> Decode(std::span<const std::uint8_t> bytes);

}  // namespace SaveFile
