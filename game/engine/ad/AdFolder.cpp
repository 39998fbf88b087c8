/*
 * Measures and deletes entries of an ad folder by name, each name first joined to the folder's
 * path; deleting a directory recurses through a nested AdFolder.
 */
#include "engine/ad/AdFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::optional<std::uintmax_t> AdFolder::fileSize(std::string_view name) const {
    const std::string at = file(name);
    if (!rt::files::exists(root, at) || rt::files::isDirectory(root, at)) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(rt::files::rootPath(root) / at, error);
    // A file that vanishes after the checks above sets the error code, so the caller gets nothing
    // instead of an exception.
    return error ? std::nullopt : std::optional(size);
}

bool AdFolder::removeEntry(std::string_view name) const {
    const std::string at = file(name);
    if (rt::files::isDirectory(root, at)) {
        const AdFolder inside{root, at};
        for (const auto& entry : rt::files::list(root, at).value_or(std::vector<std::string>{})) inside.removeEntry(entry);
        return rt::files::removeDirectory(at);
    }
    if (rt::files::isLink(root, at)) {  // the link itself: the file operations leave links alone
        std::error_code error;
        return fs::remove(rt::files::rootPath(root) / at, error);
    }
    // An entry that is already absent counts as removed.
    return !rt::files::exists(root, at) || rt::files::removeFile(at);
}
