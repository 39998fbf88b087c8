/*
 * Stores values as files by turning them into bytes according to their data kind and back again. A
 * save passes the name check, the encoding, the folder creation and the write in that order, and
 * the first failure ends it with a trace line. A read goes the opposite way through decoded. The
 * encoder and decoder have to stay in step, because a file carries no mark of its kind: the caller
 * must read with the kind it saved with.
 */
#include "engine/core/OFileSystemANDROID.h"

#include "rt/Amf3.h"
#include "rt/Files.h"
#include "rt/Result.h"
#include "rt/Trace.h"

namespace {

// The largest file the game keeps in its storage: the save file's own limit.
constexpr std::size_t kMaxFileBytes = 16u << 20;

// The value's type is checked before its bytes are taken, so a mismatch comes back as a failure
// with a reason, and _saveFile stops before it touches the disk.
rt::Result<rt::Bytes> encoded(std::string_view kind, const rt::Value& value) {
    if (kind == OFileSystem::DATATYPE_BYTEARRAY) {
        if (!value.isBytes()) return rt::Result<rt::Bytes>::failure("not a byte array: " + value.describe());
        return value.asBytes();
    }
    if (kind == OFileSystem::DATATYPE_STRING) {
        if (!value.isString()) return rt::Result<rt::Bytes>::failure("not a text: " + value.describe());
        // Copies by iterators, not as a C string, so a zero byte inside the text is kept.
        return rt::Bytes(value.asString().begin(), value.asString().end());
    }
    if (kind == OFileSystem::DATATYPE_OBJECT) return rt::amf3::write(value);
    return rt::Result<rt::Bytes>::failure("unknown data kind " + std::string(kind));
}

rt::Result<rt::Value> decoded(std::string_view kind, rt::Bytes bytes) {
    if (kind == OFileSystem::DATATYPE_BYTEARRAY) return rt::Value::bytes(std::move(bytes));
    if (kind == OFileSystem::DATATYPE_STRING) return rt::Value(std::string(bytes.begin(), bytes.end()));
    if (kind == OFileSystem::DATATYPE_OBJECT) return rt::amf3::read(bytes);
    return rt::Result<rt::Value>::failure("unknown data kind " + std::string(kind));
}

// "ad/units/list" gives "ad/units", while "save" has no slash and gives an empty view. The result
// points into the name, so it must not outlive it.
std::string_view parentFolder(std::string_view name) {
    auto slash = name.find_last_of('/');
    return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
}

// Returns false so that a caller can trace and leave in one statement; readFailed does the same
// with null.
bool saveFailed(std::string_view name, std::string_view reason) {
    rt::trace("Error in save File: " + std::string(name) + " (" + std::string(reason) + ")");
    return false;
}

rt::Value readFailed(std::string_view name, std::string_view reason) {
    rt::trace("Error in read File: " + std::string(name) + " (" + std::string(reason) + ")");
    return nullptr;
}

}  // namespace

OFileSystemANDROID::OFileSystemANDROID() {
    if (std::size_t removed = rt::files::removeStaleTemporaries("")) {
        rt::trace("[OFileSystem] removed " + std::to_string(removed) + " temporary files of interrupted saves");
    }
}

bool OFileSystemANDROID::_saveFile(std::string_view name, std::string_view kind, const rt::Value& value) {
    if (!rt::files::isConfinedPath(name)) return saveFailed(name, "the name leaves the storage directory");
    auto bytes = encoded(kind, value);
    if (!bytes) return saveFailed(name, bytes.error());
    auto folder = parentFolder(name);
    // An empty folder means the file lies directly in the storage root, where there is nothing to
    // create.
    if (!folder.empty() && !rt::files::makeDirectories(folder)) return saveFailed(name, "its folder cannot be made");
    if (!rt::files::writeBytes(name, *bytes)) return saveFailed(name, "the file cannot be written");
    return true;
}

rt::Value OFileSystemANDROID::_readFile(std::string_view name, std::string_view kind) {
    if (!rt::files::exists(rt::FileRoot::Storage, name)) {
        // A link ends up here because exists does not count it as a file. Asking separately lets
        // it be traced, while a name that was never saved gives null silently.
        if (rt::files::isLink(rt::FileRoot::Storage, name)) return readFailed(name, "a symbolic link, not followed");
        return nullptr;
    }
    // The limit is 16 x 1,048,576 = 16,777,216 bytes.
    auto bytes = rt::files::readBytes(rt::FileRoot::Storage, name, kMaxFileBytes);
    if (!bytes) return readFailed(name, "the file cannot be read");
    auto value = decoded(kind, std::move(*bytes));
    if (!value) return readFailed(name, value.error());
    return *value;
}

bool OFileSystemANDROID::_exists(std::string_view name) {
    return rt::files::exists(rt::FileRoot::Storage, name);
}

bool OFileSystemANDROID::_renameFile(std::string_view from, std::string_view to) {
    return rt::files::rename(from, to);
}

std::optional<std::string> OFileSystemANDROID::_resolvePath(std::string_view path) {
    if (!rt::files::isConfinedPath(path)) return std::nullopt;
    return rt::files::address(rt::FileRoot::Storage, path);
}
