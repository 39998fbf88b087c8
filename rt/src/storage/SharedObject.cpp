/*
 * Keeps a named data object and stores it as one AMF3 file in the storage root. Each successful
 * getLocal() builds its own object, from the stored entry if that can be read and empty otherwise;
 * changes stay in memory until flush() writes the whole object.
 */
#include "rt/SharedObject.h"

#include "rt/Amf3.h"
#include "rt/Files.h"
#include "rt/Trace.h"

namespace rt {
namespace {

constexpr std::string_view kFolder = "shared/";
// A stored entry is the game's own small data; anything larger was not written by it.
constexpr std::size_t kMaxEntryBytes = 16u << 20;

// "game/scores" becomes "shared/game/scores.amf3".
std::string entryPath(std::string_view name) { return std::string(kFolder) + std::string(name) + ".amf3"; }

std::string_view folderOf(std::string_view path) { return path.substr(0, path.rfind('/')); }

}  // namespace

SharedObject::SharedObject(std::string name)
    : name_(std::move(name)), path_(entryPath(name_)), data_(std::make_shared<ObjectData>()) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(std::string_view name) {
    // The empty test comes first because back() needs a character; a trailing slash would leave a
    // file named just ".amf3".
    if (name.empty() || name.back() == '/' || !files::isConfinedPath(name)) {
        trace("[SharedObject] refused name \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto entry = std::make_shared<SharedObject>(std::string(name));
    if (!files::exists(FileRoot::Storage, entry->path_)) return entry;
    auto bytes = files::readBytes(FileRoot::Storage, entry->path_, kMaxEntryBytes);
    if (!bytes) return entry;
    auto stored = amf3::read(*bytes);
    if (stored && stored->isObject()) {
        entry->data_ = stored->objectRef();
    } else {
        trace("[SharedObject] " + entry->name_ + ": " + (stored ? std::string("not an object") : stored.error()));
    }
    return entry;
}

SharedObject::FlushStatus SharedObject::flush() {
    auto bytes = amf3::write(Value(data_));
    if (!bytes) {
        trace("[SharedObject] " + name_ + ": " + bytes.error());
        return FlushStatus::Failed;
    }
    // The name may contain slashes, so its folders must exist before the write; a failure there
    // skips the write.
    bool written = files::makeDirectories(folderOf(path_)) && files::writeBytes(path_, *bytes);
    return written ? FlushStatus::Flushed : FlushStatus::Failed;
}

// Empties the object in place, so others holding the same data see it cleared too.
void SharedObject::clear() {
    *data_ = ObjectData();
    if (files::exists(FileRoot::Storage, path_)) files::removeFile(path_);
}

}  // namespace rt
