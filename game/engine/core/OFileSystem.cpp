/*
 * Forwards the static storage calls to virtual methods of one shared back end, made on first use.
 * The virtuals defined here are the base's neutral answers (false, null or no path), which stand
 * for whatever a back end does not override.
 */
#include "engine/core/OFileSystem.h"

#include "engine/core/OFileSystemSharedObject.h"

bool OFileSystem::saveFile(std::string_view name, std::string_view kind, const rt::Value& value) {
    return current()._saveFile(name, kind, value);
}

rt::Value OFileSystem::readFile(std::string_view name, std::string_view kind) { return current()._readFile(name, kind); }

bool OFileSystem::exists(std::string_view name) { return current()._exists(name); }

bool OFileSystem::renameFile(std::string_view from, std::string_view to) { return current()._renameFile(from, to); }

std::optional<std::string> OFileSystem::resolvePath(std::string_view path) { return current()._resolvePath(path); }

void OFileSystem::reset() { backEnd().reset(); }

bool OFileSystem::_saveFile(std::string_view, std::string_view, const rt::Value&) { return false; }

rt::Value OFileSystem::_readFile(std::string_view, std::string_view) { return nullptr; }

bool OFileSystem::_exists(std::string_view) { return false; }

bool OFileSystem::_renameFile(std::string_view, std::string_view) { return false; }

std::optional<std::string> OFileSystem::_resolvePath(std::string_view) { return std::nullopt; }

// A local static is built on the first call, so storage also works while other files' statics are
// being initialised.
std::unique_ptr<OFileSystem>& OFileSystem::backEnd() {
    static std::unique_ptr<OFileSystem> instance;
    return instance;
}

OFileSystem& OFileSystem::current() {
    // Does nothing when a back end is set, so the dereference below never meets null, even right
    // after reset.
    init<OFileSystemSharedObject>();
    return *backEnd();
}
