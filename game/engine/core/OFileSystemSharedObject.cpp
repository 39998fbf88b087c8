/*
 * Keeps each value in one member of a local shared object named after the file, and ignores the
 * data kind. Every operation opens its entry by name, so no entry is held between calls. Existence
 * and renaming are built on the same member, so the two agree with a read on what counts as
 * stored.
 */
#include "engine/core/OFileSystemSharedObject.h"

#include <string>

#include "rt/SharedObject.h"
#include "rt/Trace.h"

namespace {

constexpr std::string_view kMember = "iData";

bool failed(std::string_view message) {
    rt::trace("OFileSystemSharedObject._saveFile -> Error -> " + std::string(message));
    return false;
}

}  // namespace

bool OFileSystemSharedObject::_saveFile(std::string_view name, std::string_view, const rt::Value& value) {
    auto entry = rt::SharedObject::getLocal(name);
    if (!entry) return failed("the entry " + std::string(name) + " cannot be opened");
    entry->data().set(kMember, value);
    // Any status other than Flushed is reported as a failed save.
    if (entry->flush() != rt::SharedObject::FlushStatus::Flushed) return failed("the entry " + std::string(name) + " was not written");
    return true;
}

rt::Value OFileSystemSharedObject::_readFile(std::string_view name, std::string_view) {
    auto entry = rt::SharedObject::getLocal(name);
    if (!entry || entry->data().get(kMember).isNullish()) return nullptr;
    return entry->data().get(kMember);
}

// A stored null or undefined counts as absent, because _readFile gives null for both.
bool OFileSystemSharedObject::_exists(std::string_view name) { return !_readFile(name, "").isNull(); }

bool OFileSystemSharedObject::_renameFile(std::string_view from, std::string_view to) {
    auto source = rt::SharedObject::getLocal(from);
    if (!source) return false;
    rt::Value value = source->data().get(kMember);
    // The old entry is cleared only after the new one has been flushed, so a failed write leaves
    // the value under its old name.
    if (value.isNullish() || !_saveFile(to, "", value)) return false;
    source->clear();
    return true;
}
