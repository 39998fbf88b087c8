/*
 * Reads, writes, lists, renames and removes entries by relative path under a FileRoot; changes go
 * only to the Storage root. An operation has locate() open the folder that holds the entry, then
 * works on that descriptor and the bare name, so a folder swapped for a link in between cannot
 * redirect it. Inner functions return a Result with a reason, which traced() reports and turns
 * into an empty optional or false for the public callers. Files are written to a locked temporary
 * beside the target and renamed over it; removeStaleTemporaries clears those that a dead process
 * left behind.
 */
#include "rt/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <variant>

#include "ConfinedPath.h"
#include "rt/Trace.h"

namespace rt::files {
namespace {

using Status = Result<std::monostate>;
// The shared success value of operations that have nothing to return.
const Status done = std::monostate{};

// Reads errno, so it must run before any other call that may change it; callers that clean up
// after a failure take this text first.
std::string lastError() {
    return errno == ELOOP ? "refusing to follow a link" : std::strerror(errno);
}

// The default type makes a plain failed(reason) a Status; functions that return a value name its
// type.
template <class T = std::monostate>
Result<T> failed(std::string reason) {
    return Result<T>::failure(std::move(reason));
}

void traceFailure(std::string_view operation, std::string_view path, std::string_view reason) {
    trace("[Files] " + std::string(operation) + " " + std::string(path) + ": " + std::string(reason));
}

template <class T>
std::optional<T> traced(std::string_view operation, std::string_view path, Result<T> result) {
    if (result) return std::move(*result);
    traceFailure(operation, path, result.error());
    return std::nullopt;
}

// For a Status both overloads match, and the compiler prefers this one because it is no template;
// callers therefore get a bool instead of an optional.
bool traced(std::string_view operation, std::string_view path, const Status& status) {
    if (!status) traceFailure(operation, path, status.error());
    return status.ok();
}

Result<Bytes> readFile(FileRoot root, std::string_view path, std::size_t maxBytes) {
    auto at = locate(root, path);
    if (!at) return failed<Bytes>(at.error());
    // O_NONBLOCK keeps a FIFO planted in the folder from hanging the open; regular files ignore it.
    UniqueFd file(::openat(at->folder.get(), at->name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) return failed<Bytes>(lastError());
    struct stat info {};
    // The type and size are asked of the open descriptor, not of the name, so they describe the
    // very file that is read, even if the name is given to another one meanwhile.
    if (::fstat(file.get(), &info) != 0) return failed<Bytes>(lastError());
    if (!S_ISREG(info.st_mode)) return failed<Bytes>("not a regular file");
    std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    // Turns an oversized file away before any memory is reserved for it.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return failed<Bytes>(tooLarge);
    try {
        Bytes content;
        content.reserve(static_cast<std::size_t>(info.st_size));
        std::uint8_t buffer[1 << 16];
        for (;;) {
            ssize_t count = ::read(file.get(), buffer, sizeof buffer);
            // A signal interrupted the call before it read anything, so it is simply repeated.
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) return failed<Bytes>(lastError());
            // A count of 0 is the end of the file; an empty file is thus a success with no bytes.
            if (count == 0) return content;
            // The file may grow while it is read: the cap holds for what is read, not what was stated.
            if (static_cast<std::size_t>(count) > maxBytes - content.size()) return failed<Bytes>(tooLarge);
            // content never grows past maxBytes, so the subtraction above cannot wrap. With a cap
            // of 100 and 90 bytes held, a chunk of 10 is appended and one of 11 refused.
            content.insert(content.end(), buffer, buffer + count);
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes an ordinary failure with a reason, so callers need not
        // catch anything for it.
        return failed<Bytes>("out of memory");
    }
}

// One write may take only part of the content: if 60 of 100 bytes go out, the span moves on to the
// other 40. Empty content succeeds without a write. On false, errno still holds the reason for the
// caller.
bool writeAll(int fd, std::span<const std::uint8_t> content) {
    while (!content.empty()) {
        ssize_t count = ::write(fd, content.data(), content.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        content = content.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

// A write's temporary file lies beside its target as "." + name + ".tmp-" + a mark of the process + a
// count. The mark is random, so no later run can meet a name that an interrupted one left behind.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr int kTemporaryAttempts = 8;
// O_EXCL makes the open fail with EEXIST when the name is taken, instead of writing into a file
// that belongs to someone else.
constexpr int kTemporaryFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// For "save.txt" the first name is ".save.txt.tmp-", 16 hex digits and "-0". The digits are drawn
// once per process; the atomic counter keeps writes apart within it, also across threads.
std::string temporaryName(const std::string& name) {
    static const std::string process = [] {
        std::random_device entropy;
        std::uint64_t mark = (std::uint64_t{entropy()} << 32) | entropy();
        // 16 hex digits and the terminating zero.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(mark));
        return std::string(text);
    }();
    static std::atomic<unsigned> counter{0};
    return "." + name + std::string(kTemporaryMark) + process + "-" + std::to_string(counter++);
}

// The search starts behind the leading dot, so ".tmp-x" does not match. The digits of the process
// are not compared, as leftovers of earlier runs have to match too.
bool isTemporaryName(std::string_view name) {
    return name.starts_with('.') && name.find(kTemporaryMark, 1) != std::string_view::npos;
}

// The order gives all or nothing: the content is written and flushed under the temporary name, and
// only then does the rename put it in place. A reader finds the old file or the complete new one,
// and a failure before the rename leaves the old one untouched.
Status writeFile(std::string_view path, std::span<const std::uint8_t> content) {
    auto at = locate(FileRoot::Storage, path);
    if (!at) return failed(at.error());
    if (at->name == ".") return failed("not a file name");
    int folder = at->folder.get();
    // A name already taken (the leftover of a forked copy of this process) passes to the next.
    std::string temporary;
    UniqueFd file;
    for (int attempt = 0; attempt < kTemporaryAttempts && !file.valid(); ++attempt) {
        temporary = temporaryName(at->name);
        file = UniqueFd(::openat(folder, temporary.c_str(), kTemporaryFlags, 0644));
        // Only a taken name is worth another try; any other error ends the loop and is reported
        // below.
        if (!file.valid() && errno != EEXIST) break;
    }
    if (!file.valid()) return failed(lastError());
    // Held until the file is closed, also by a process that dies: it tells a write under way from a
    // leftover (removeStaleTemporaries).
    ::flock(file.get(), LOCK_EX);
    bool written = writeAll(file.get(), content) && ::fsync(file.get()) == 0;
    // The result of closing counts as well, since a file system may report a failed write only
    // then.
    if (written) written = file.close();
    if (written) written = ::renameat(folder, temporary.c_str(), folder, at->name.c_str()) == 0;
    if (!written) {
        // Taken before the unlinkat, which could overwrite errno.
        std::string reason = lastError();
        ::unlinkat(folder, temporary.c_str(), 0);
        return failed(reason);
    }
    // The rename reaches the disk with the folder's own flush.
    ::fsync(folder);
    // The new content is already in place here, so the outcome of the folder's flush does not
    // change the answer.
    return done;
}

// Gives the file type bits of the entry itself: a link is reported as S_IFLNK, never as the type
// of its target. exists, isDirectory and isLink all compare this one answer.
std::optional<mode_t> entryType(FileRoot root, std::string_view path) {
    // A missing entry is an answer, not a failure; only a refused path is traced.
    if (auto segments = splitConfined(path); !segments) {
        traceFailure("look up", path, segments.error());
        return std::nullopt;
    }
    auto at = locate(root, path);
    struct stat info {};
    // A missing or unreadable folder on the way counts like a missing entry and is not traced.
    if (!at || ::fstatat(at->folder.get(), at->name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return info.st_mode & S_IFMT;
}

// locate creates the folders on the way and mkdirat the last one. An existing folder is a success,
// so the call can be repeated.
Status makeFolders(std::string_view path) {
    auto at = locate(FileRoot::Storage, path, MissingFolders::Create);
    if (!at) return failed(at.error());
    if (::mkdirat(at->folder.get(), at->name.c_str(), 0755) != 0 && errno != EEXIST) {
        return failed(lastError());
    }
    // EEXIST also comes up when a file or a link holds the name, so the type decides whether there
    // is a folder now.
    struct stat info {};
    if (::fstatat(at->folder.get(), at->name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return failed(lastError());
    }
    return S_ISDIR(info.st_mode) ? done : failed("not a folder");
}

Status renameEntry(std::string_view fromPath, std::string_view toPath) {
    auto from = locate(FileRoot::Storage, fromPath);
    if (!from) return failed(from.error());
    auto to = locate(FileRoot::Storage, toPath);
    if (!to) return failed(to.error());
    // "." stands for the root itself, which can be neither moved nor replaced.
    if (from->name == "." || to->name == ".") return failed("not a file name");
    // An existing file at the target is replaced in the same step.
    if (::renameat(from->folder.get(), from->name.c_str(), to->folder.get(), to->name.c_str()) != 0) {
        return failed(lastError());
    }
    // The move reaches the disk with the folders' own flushes.
    ::fsync(to->folder.get());
    ::fsync(from->folder.get());
    return done;
}

Status removeEntry(std::string_view path, bool folder) {
    auto at = locate(FileRoot::Storage, path);
    if (!at) return failed(at.error());
    if (at->name == ".") return failed("refusing to remove the root");
    struct stat info {};
    if (::fstatat(at->folder.get(), at->name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        return failed(lastError());
    }
    // The entry must be of the kind the caller named. A link is neither a folder nor a regular
    // file, so it is refused in both cases.
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) {
        return failed(folder ? "not a folder" : "not a regular file");
    }
    // AT_REMOVEDIR makes this an rmdir, which fails on a folder that still has entries.
    if (::unlinkat(at->folder.get(), at->name.c_str(), folder ? AT_REMOVEDIR : 0) != 0) {
        return failed(lastError());
    }
    return done;
}

using Names = std::vector<std::string>;

// For the root itself the name is ".", so the root opens the same way as a folder below it.
Result<UniqueFd> openFolder(FileRoot root, std::string_view path) {
    auto at = locate(root, path);
    if (!at) return failed<UniqueFd>(at.error());
    UniqueFd folder(::openat(at->folder.get(), at->name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid()) return failed<UniqueFd>(lastError());
    return folder;
}

// The names in an open folder, sorted; the folder stays open.
Result<Names> namesIn(const UniqueFd& folder) {
    // fdopendir takes over the descriptor it gets and closedir closes it, so the listing works on
    // a duplicate. The duplicate shares its read position with the original: a second listing of
    // the same open folder would start where the first one ended.
    int fd = ::dup(folder.get());
    DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!listing) {
        std::string reason = lastError();
        // When fdopendir fails, the duplicate is still owned here and has to be closed.
        if (fd >= 0) ::close(fd);
        return failed<Names>(reason);
    }
    Names names;
    while (const dirent* entry = ::readdir(listing)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(listing);
    // readdir promises no order; sorting makes the result the same from call to call.
    std::sort(names.begin(), names.end());
    return names;
}

Result<Names> listFolder(FileRoot root, std::string_view path) {
    auto folder = openFolder(root, path);
    if (!folder) return failed<Names>(folder.error());
    return namesIn(*folder);
}

// A leftover temporary is a regular file whose writer holds no lock on it any more.
bool removeIfStale(int folder, const std::string& name) {
    UniqueFd file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // A live writer holds the exclusive lock, so this attempt fails at once instead of waiting,
    // and its file stays. The system drops the lock when the writer's process ends.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return false;
    return ::unlinkat(folder, name.c_str(), 0) == 0;
}

// Lists and removes through one open descriptor, so both concern the same folder even if its path
// changes meanwhile. Subfolders are not entered, and a file that cannot be removed is left
// uncounted without stopping the rest.
Result<std::size_t> removeTemporaries(std::string_view path) {
    auto folder = openFolder(FileRoot::Storage, path);
    if (!folder) return failed<std::size_t>(folder.error());
    auto names = namesIn(*folder);
    if (!names) return failed<std::size_t>(names.error());
    std::size_t removed = 0;
    for (const auto& name : *names) {
        if (isTemporaryName(name) && removeIfStale(folder->get(), name)) ++removed;
    }
    return removed;
}

// Neither scheme is a prefix of the other, so parseAddress may test them in either order.
constexpr std::string_view kApplicationScheme = "app:";
constexpr std::string_view kStorageScheme = "app-storage:";

// A scheme is a letter followed by letters, digits, "+", "-" or ".", up to the first colon.
// "file:x" has one; "a/b:c" has none because of the slash, and counts as a path.
bool hasScheme(std::string_view address) {
    std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0]))) {
        return false;
    }
    return std::all_of(address.begin(), address.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

std::optional<Bytes> readBytes(FileRoot root, std::string_view path, std::size_t maxBytes) {
    return traced("read", path, readFile(root, path, maxBytes));
}

std::optional<std::string> readText(FileRoot root, std::string_view path, std::size_t maxBytes) {
    auto bytes = readBytes(root, path, maxBytes);
    if (!bytes) return std::nullopt;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // The view looks into bytes, which end with this function, so the text is copied out.
    return std::string(withoutByteOrderMark(text));
}

bool writeBytes(std::string_view path, std::span<const std::uint8_t> content) {
    return traced("write", path, writeFile(path, content));
}

bool writeText(std::string_view path, std::string_view text) {
    return writeBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool makeDirectories(std::string_view path) { return traced("make folder", path, makeFolders(path)); }

// Holds the whole content in memory, at most maxBytes. When the read fails, the target is not
// touched.
bool copy(FileRoot fromRoot, std::string_view fromPath, std::string_view toPath, std::size_t maxBytes) {
    auto content = readBytes(fromRoot, fromPath, maxBytes);
    return content && writeBytes(toPath, *content);
}

bool rename(std::string_view fromPath, std::string_view toPath) {
    return traced("rename", std::string(fromPath) + " to " + std::string(toPath), renameEntry(fromPath, toPath));
}

bool removeFile(std::string_view path) { return traced("remove", path, removeEntry(path, false)); }

bool removeDirectory(std::string_view path) { return traced("remove folder", path, removeEntry(path, true)); }

bool exists(FileRoot root, std::string_view path) {
    auto type = entryType(root, path);
    // An empty optional equals no type, so a missing entry gives false, as does a link or a
    // device.
    return type == S_IFREG || type == S_IFDIR;
}

bool isDirectory(FileRoot root, std::string_view path) { return entryType(root, path) == S_IFDIR; }

std::optional<std::vector<std::string>> list(FileRoot root, std::string_view path) {
    return traced("list", path, listFolder(root, path));
}

// A failure is traced and then counts as nothing removed.
std::size_t removeStaleTemporaries(std::string_view folder) {
    return traced("remove temporaries in", folder, removeTemporaries(folder)).value_or(0);
}

bool isLink(FileRoot root, std::string_view path) { return entryType(root, path) == S_IFLNK; }

// Judges only the path's own segments: no root is given, so it does not tell whether the entry
// exists.
bool isConfinedPath(std::string_view path) {
    auto segments = splitConfined(path);
    if (!segments) traceFailure("check", path, segments.error());
    return segments.ok();
}

// address(FileRoot::Storage, "saves/a.txt") is "app-storage:/saves/a.txt", which parseAddress
// turns back into the same pair.
std::string address(FileRoot root, std::string_view path) {
    return std::string(root == FileRoot::Application ? kApplicationScheme : kStorageScheme) + "/" + std::string(path);
}

std::optional<std::pair<FileRoot, std::string>> parseAddress(std::string_view address) {
    auto underScheme = [&](std::string_view scheme) {
        std::string_view path = address.substr(scheme.size());
        // At most one slash is dropped, so "app:/x" and "app:x" both name "x".
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        return std::string(path);
    };
    if (address.starts_with(kStorageScheme)) return std::pair(FileRoot::Storage, underScheme(kStorageScheme));
    if (address.starts_with(kApplicationScheme)) return std::pair(FileRoot::Application, underScheme(kApplicationScheme));
    // Any other scheme is refused here; text without one is a path under the Application root. The
    // path itself is not checked until it is used.
    if (hasScheme(address)) return std::nullopt;
    return std::pair(FileRoot::Application, std::string(address));
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The result is a view into the given text and must not outlive it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace rt::files
