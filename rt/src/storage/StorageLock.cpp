#include "rt/StorageLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace rt {
namespace {

constexpr const char* kLockName = ".lock";

using Taken = Result<StorageLock, StorageLock::Refusal>;

// The process id the holder wrote, as text; "" when there is none yet.
std::string holderOf(int file) {
    char text[24] = {};
    ssize_t count = ::pread(file, text, sizeof text - 1, 0);
    std::string holder(text, count > 0 ? static_cast<std::size_t>(count) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0')) holder.pop_back();
    return holder;
}

// The id only serves the message of a program turned away; a lock file that cannot take it still locks.
void writeHolder(int file) {
    std::string holder = std::to_string(::getpid()) + "\n";
    if (::ftruncate(file, 0) == 0 && ::pwrite(file, holder.data(), holder.size(), 0) < 0) return;
}

Taken refused(int file, bool inUse, std::string reason) {
    ::close(file);
    return Taken::failure({inUse, std::move(reason)});
}

}  // namespace

Taken StorageLock::take(const std::filesystem::path& folder) {
    const std::string path = (folder / kLockName).string();
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC;
    // A folder this program may only read can still be locked through an existing lock file.
    int file = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (file < 0) file = ::open(path.c_str(), O_RDONLY | kFlags);
    if (file < 0) return Taken::failure({false, path + ": " + std::strerror(errno)});
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return refused(file, false, path + ": " + std::strerror(errno));
        std::string holder = holderOf(file);
        return refused(file, true,
                       "the storage folder " + folder.string() + " is in use by another program" +
                           (holder.empty() ? "" : " (process " + holder + ")"));
    }
    writeHolder(file);
    return StorageLock(file);
}

StorageLock::StorageLock(StorageLock&& other) noexcept : file_(std::exchange(other.file_, -1)) {}

StorageLock::~StorageLock() {
    if (file_ >= 0) ::close(file_);
}

}  // namespace rt
