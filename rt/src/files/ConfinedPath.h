#pragma once
// Resolution of a relative path inside a root without ever following a symbolic link: the folders on
// the way are opened one by one with O_NOFOLLOW, and the operations then work on the last folder's
// descriptor and the entry's own name (openat, renameat, unlinkat, ...).
#include <string>
#include <string_view>
#include <vector>

#include "UniqueFd.h"
#include "rt/Files.h"
#include "rt/Result.h"

namespace rt::files {

// The segments of a relative path, or why it is refused.
Result<std::vector<std::string>> splitConfined(std::string_view path);

// An entry: the folder that holds it and its name there ("." for the root itself).
struct Location {
    UniqueFd folder;
    std::string name;
};

enum class MissingFolders { Fail, Create };

// Opens the folder that holds the entry; a refused path or a failed step gives the reason.
Result<Location> locate(FileRoot root, std::string_view path, MissingFolders missing = MissingFolders::Fail);

}  // namespace rt::files
