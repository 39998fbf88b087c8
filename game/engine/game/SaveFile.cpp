#include "engine/game/SaveFile.h"

#include "rt/Amf3.h"
#include "rt/Zlib.h"

namespace SaveFile {
namespace {

// Far above any real save tree, which holds a few players with short tables.
constexpr std::size_t kMaxInflatedBytes = 16u << 20;

rt::Result<OCache> rootOf(std::span<const std::uint8_t> amf) {
    auto value = rt::amf3::read(amf);
    if (!value) return rt::Result<OCache>::failure(value.error());
    auto root = OCache::From(*value);
    if (!root) return rt::Result<OCache>::failure("the root is " + value->describe() + ", not an OCache");
    // A tree that could not be written back (a member without a name) would make every later save
    // fail, so it counts as unreadable.
    if (auto packed = root->Pack(); !packed) return rt::Result<OCache>::failure(packed.error());
    return *root;
}

}  // namespace

rt::Result<OCache> Decode(std::span<const std::uint8_t> bytes) {
    auto inflated = rt::zlib::inflate(bytes, kMaxInflatedBytes);
    if (inflated) return rootOf(*inflated);
    if (inflated.error() == rt::zlib::InflateError::NotZlib) return rootOf(bytes);
    return rt::Result<OCache>::failure("a broken zlib stream");
}

}  // namespace SaveFile
