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

// Each kept save moves one age down, the oldest giving way, and the save becomes the newest. A step
// that fails ends the moves, so no kept save is written over; true when the save itself was moved.
bool keepUnreadable(std::string_view name) {
    for (int age = kKeptUnreadableSaves - 1; age > 0; --age) {
        std::string younger = UnreadableName(name, age - 1);
        if (OFileSystem::exists(younger) && !OFileSystem::renameFile(younger, UnreadableName(name, age))) return false;
    }
    return OFileSystem::renameFile(name, UnreadableName(name, 0));
}

rt::Result<OCache> rootOfStored(const rt::Value& stored) {
    if (stored.isNull()) return rt::Result<OCache>::failure("the file cannot be read");
    if (!stored.isBytes()) return rt::Result<OCache>::failure("the save holds " + stored.describe());
    return Decode(stored.asBytes());
}

}  // namespace

rt::Result<OCache> Decode(std::span<const std::uint8_t> bytes) {
    auto inflated = rt::zlib::inflate(bytes, kMaxInflatedBytes);
    if (inflated) return rootOf(*inflated);
    if (inflated.error() == rt::zlib::InflateError::NotZlib) return rootOf(bytes);
    return rt::Result<OCache>::failure("a broken zlib stream");
}

Loaded Load(std::string_view name) {
    rt::Value stored = OFileSystem::readFile(name, kKind);
    if (stored.isNull() && !OFileSystem::exists(name)) return {};
    auto root = rootOfStored(stored);
    if (root) return {std::move(*root)};
    const std::string unreadable = "[OGame] the save " + std::string(name) + " cannot be read (" + root.error() + ")";
    if (!keepUnreadable(name)) {
        rt::trace(unreadable + " and cannot be moved aside: it stays as it is, and nothing is saved in this run");
        return {OCache(), false};
    }
    rt::trace(unreadable + "; kept as " + UnreadableName(name, 0) + ", starting a new save");
    return {};
}

std::string UnreadableName(std::string_view name, int age) {
    std::string kept = std::string(name) + ".bad";
    return age == 0 ? kept : kept + "." + std::to_string(age);
}

}  // namespace SaveFile
