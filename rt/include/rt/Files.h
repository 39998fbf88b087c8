#pragma once
// Files in the two directories the game may touch: the application directory (read-only: the shipped
// data) and the storage directory (the game's own persistent files).
//
// Every path is relative to its root, with "/" between folders; empty and "." segments are ignored, so
// "ad/cache/" names the folder "ad/cache". Absolute paths, ".." segments, NUL bytes and backslashes are
// refused with a trace line, and no operation ever follows a symbolic link, at any depth: a link inside
// a root is neither read, written through, listed into nor deleted. Every failure returns false or no
// value and writes one trace line "[Files] <operation> <path>: <reason>".
//
// Writes are atomic: the content goes to a temporary file in the target's folder, which is flushed to
// disk and then renamed over the target, so a reader sees the old file whole or the new one whole; a
// failed write or close leaves the old file as it was. Writes do not create missing folders. A write
// that is cut short (the process killed, the machine off) leaves its temporary behind, under a name
// no later write uses; removeStaleTemporaries deletes such leftovers.
//
// Files can also be named by address, as the loaders take them: "app:/path" for the application
// directory, "app-storage:/path" for the storage directory.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/Value.h"

namespace rt {

enum class FileRoot { Application, Storage };

namespace files {

// Sets both roots at start. Without an override the application directory is "data" beside the
// program (the build tree), else "../share/zorbinth" beside it (an installed copy); the storage
// directory is $XDG_DATA_HOME/zorbinth, else ~/.local/share/zorbinth, and is created when missing.
void init(std::optional<std::filesystem::path> applicationDir, std::optional<std::filesystem::path> storageDir);
// Sets both roots as given (tests use temporary folders).
void setRoots(std::filesystem::path applicationDir, std::filesystem::path storageDir);
const std::filesystem::path& rootPath(FileRoot root);

// Every read names the most bytes its caller will take: a larger file (or one that grows past the cap
// while it is read) fails with "larger than N bytes" before its content is held, so no file, however
// large or sparse, costs more memory than its caller allows.
std::optional<Bytes> readBytes(FileRoot root, std::string_view path, std::size_t maxBytes);
// The file as UTF-8 text, a leading byte-order mark removed.
std::optional<std::string> readText(FileRoot root, std::string_view path, std::size_t maxBytes);

// Storage only: replaces or creates the file atomically.
bool writeBytes(std::string_view path, std::span<const std::uint8_t> content);
bool writeText(std::string_view path, std::string_view text);
// Creates the folder and any missing folders above it; true when it exists afterwards.
bool makeDirectories(std::string_view path);
// Copies a file of at most maxBytes from either root into the storage directory, replacing the target.
bool copy(FileRoot fromRoot, std::string_view fromPath, std::string_view toPath, std::size_t maxBytes);
// Storage only: moves the entry at one path (a file, a folder or a link itself) to another in the same
// file system, replacing a file there; nothing is read or copied, so it also works on a full disk.
bool rename(std::string_view fromPath, std::string_view toPath);
// Deletes a regular file; anything else (a folder, a link) is refused.
bool removeFile(std::string_view path);
// Deletes an empty folder.
bool removeDirectory(std::string_view path);

// Whether a regular file or folder stands at the path (a link counts as nothing). No trace for a
// missing entry.
bool exists(FileRoot root, std::string_view path);
bool isDirectory(FileRoot root, std::string_view path);
// The names in a folder, sorted.
std::optional<std::vector<std::string>> list(FileRoot root, std::string_view path);
// Whether a symbolic link stands at the path, which the other operations treat as nothing. No trace.
bool isLink(FileRoot root, std::string_view path);

// Storage only: deletes the temporaries that interrupted writes left in the folder (not below it),
// keeping those of writes still under way in any process; the number deleted.
std::size_t removeStaleTemporaries(std::string_view folder);

// Whether the path obeys the rules above; a refused one is traced.
bool isConfinedPath(std::string_view path);

// "app:/path" or "app-storage:/path".
std::string address(FileRoot root, std::string_view path);
// The root and path of such an address; a plain relative path counts as the application directory's.
// Any other scheme gives nothing.
std::optional<std::pair<FileRoot, std::string>> parseAddress(std::string_view address);

// The text without a leading UTF-8 byte-order mark.
std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace files
}  // namespace rt
