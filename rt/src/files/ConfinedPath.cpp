/*
 * Turns a root and a relative path into an open folder descriptor and the entry's name in it.
 * splitConfined checks the text alone; locate then opens the root and steps down through
 * openFolder, one segment at a time. The last segment is neither opened nor checked here, so
 * callers must guard against a link there themselves.
 */
#include "ConfinedPath.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace rt::files {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

Result<UniqueFd> openFolder(int parent, const std::string& name, MissingFolders missing) {
    UniqueFd folder(::openat(parent, name.c_str(), kFolderFlags));
    if (!folder.valid() && errno == ENOENT && missing == MissingFolders::Create) {
        // EEXIST is accepted because another process may create the folder in between; the second
        // open then decides.
        if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) {
            return Result<UniqueFd>::failure(std::strerror(errno));
        }
        folder = UniqueFd(::openat(parent, name.c_str(), kFolderFlags));
    }
    if (!folder.valid()) {
        // O_NOFOLLOW on a link gives ELOOP (or ENOTDIR with O_DIRECTORY): name it plainly.
        bool isLink = errno == ELOOP || errno == ENOTDIR;
        struct stat info {};
        // ENOTDIR also comes from a plain file, so the entry itself is examined before it is
        // called a link.
        if (isLink && ::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
            return Result<UniqueFd>::failure("refusing to follow the link " + name);
        }
        return Result<UniqueFd>::failure(std::strerror(errno));
    }
    return folder;
}

}  // namespace

Result<std::vector<std::string>> splitConfined(std::string_view path) {
    using Segments = Result<std::vector<std::string>>;
    if (path.find('\0') != std::string_view::npos) return Segments::failure("refused: NUL in path");
    if (path.find('\\') != std::string_view::npos) return Segments::failure("refused: backslash in path");
    if (!path.empty() && path.front() == '/') return Segments::failure("refused: absolute path");
    std::vector<std::string> segments;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment == "..") return Segments::failure("refused: \"..\" in path");
        // Empty and "." segments are dropped: "a//./b/" gives "a" and "b", and "" gives no
        // segments, which locate takes as the root.
        if (!segment.empty() && segment != ".") segments.emplace_back(segment);
    }
    return segments;
}

Result<Location> locate(FileRoot root, std::string_view path, MissingFolders missing) {
    auto segments = splitConfined(path);
    if (!segments) return Result<Location>::failure(segments.error());
    const auto& rootDir = rootPath(root);
    if (rootDir.empty()) return Result<Location>::failure("no root folder set");
    UniqueFd folder(::open(rootDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return Result<Location>::failure(std::string("root folder: ") + std::strerror(errno));
    if (segments->empty()) return Location{std::move(folder), "."};
    for (std::size_t i = 0; i + 1 < segments->size(); ++i) {
        auto next = openFolder(folder.get(), (*segments)[i], missing);
        if (!next) return Result<Location>::failure(next.error());
        // The assignment comes after the open, since the parent's descriptor is needed to reach
        // the child.
        folder = std::move(*next);
    }
    return Location{std::move(folder), segments->back()};
}

}  // namespace rt::files
