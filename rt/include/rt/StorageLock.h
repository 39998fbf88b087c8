#pragma once
// One program per storage folder: an exclusive lock (flock) on the file ".lock" in the folder, held for
// as long as the StorageLock lives. The system drops the lock however its holder ends, so a lock left
// by a program that was killed is free for the next one. The holder writes its process id into the
// file, so that a program turned away can name it.
#include <filesystem>
#include <string>

#include "rt/Result.h"

namespace rt {

class StorageLock {
public:
    struct Refusal {
        // Another program holds the lock; otherwise the lock could not be had at all (a read-only
        // folder, say), which keeps no other program from the folder either.
        bool inUse = false;
        std::string reason;
    };

    // The lock of the folder, taken now without waiting.
    static Result<StorageLock, Refusal> take(const std::filesystem::path& folder);

    StorageLock(StorageLock&& other) noexcept;
    StorageLock& operator=(StorageLock&& other) = delete;
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;
    ~StorageLock();

private:
    explicit StorageLock(int file) : file_(file) {}

    int file_ = -1;
};

}  // namespace rt
