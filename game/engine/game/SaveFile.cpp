#include "engine/game/SaveFile.h"

#include "engine/core/OFileSystem.h"
#include "rt/Amf3.h"
#include "rt/Trace.h"
#include "rt/Zlib.h"

namespace SaveFile {
namespace {

// Far above any real save tree, which holds a few players with short tables.
constexpr std::size_t kMaxInflatedBytes = 16u << 20;
constexpr std::string_view kKind = OFileSystem::DATATYPE_BYTEARRAY;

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

// Each kept copy moves one age down, the oldest giving way, and the bytes become the newest.
void keepUnreadable(std::string_view name, const rt::Value& stored) {
    for (int age = kKeptUnreadableSaves - 1; age > 0; --age) {
        rt::Value younger = OFileSystem::readFile(UnreadableName(name, age - 1), kKind);
        if (!younger.isNull()) OFileSystem::saveFile(UnreadableName(name, age), kKind, younger);
    }
    OFileSystem::saveFile(UnreadableName(name, 0), kKind, stored);
}

}  // namespace

rt::Result<OCache> Decode(std::span<const std::uint8_t> bytes) {
    auto inflated = rt::zlib::inflate(bytes, kMaxInflatedBytes);
    if (inflated) return rootOf(*inflated);
    if (inflated.error() == rt::zlib::InflateError::NotZlib) return rootOf(bytes);
    return rt::Result<OCache>::failure("a broken zlib stream");
}

OCache Load(std::string_view name) {
    rt::Value stored = OFileSystem::readFile(name, kKind);
    if (stored.isNull()) return OCache();
    auto root = stored.isBytes() ? Decode(stored.asBytes())
                                 : rt::Result<OCache>::failure("the save holds " + stored.describe());
    if (root) return *root;
    rt::trace("[OGame] the save " + std::string(name) + " cannot be read (" + root.error() + "); kept as " +
              UnreadableName(name, 0) + ", starting a new save");
    keepUnreadable(name, stored);
    return OCache();
}

std::string UnreadableName(std::string_view name, int age) {
    std::string kept = std::string(name) + ".bad";
    return age == 0 ? kept : kept + "." + std::to_string(age);
}

}  // namespace SaveFile
