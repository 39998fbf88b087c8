#pragma once
// The bytes of the save file: exactly one AMF 3 value, the root OCache, with no header of any kind.
// The game writes them uncompressed (OCache::Pack) and also reads a zlib stream of them.
//
// A save that cannot be read is never lost, whether its bytes are damaged or the file itself cannot be
// read (no permission, an I/O error, a folder in its place, larger than the storage reads): the game
// starts a fresh tree and moves the unreadable save aside, unread and uncopied, the newest as
// "<name>.bad", the ones before it as "<name>.bad.1" and "<name>.bad.2"; an older one is dropped. When
// it cannot be moved (a read-only folder, say), it stays where it is and the run saves nothing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/OCache.h"
#include "rt/Result.h"

namespace SaveFile {

inline constexpr int kKeptUnreadableSaves = 3;

// The root of the tree in the bytes; a failure says why there is none. A tree is only taken when it
// can be written back as it is.
rt::Result<OCache> Decode(std::span<const std::uint8_t> bytes);

// What a start finds under the save's name.
struct Loaded {
    OCache tree;
    // False when the save cannot be read and could not be moved aside: nothing may be written over it.
    bool writable = true;
};

// The tree saved under the name through the storage facade: an empty one when there is no save, and
// when the save cannot be read, which a trace line reports, saying where the save was kept.
Loaded Load(std::string_view name);

// The name of the kept unreadable save of that age, 0 being the newest.
std::string UnreadableName(std::string_view name, int age);

}  // namespace SaveFile
