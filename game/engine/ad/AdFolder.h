#pragma once
// A folder of the ad list service: the built-in one in the application directory, or one under the
// ad root in storage. Paths are rt::files paths ("ad/cache"); addresses are what the loaders take
// ("app-storage:/ad/cache").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rt/Files.h"

struct AdFolder {
    rt::FileRoot root = rt::FileRoot::Storage;
    std::string path;

    std::string file(std::string_view name) const { return path + "/" + std::string(name); }
    std::string address() const { return rt::files::address(root, path); }
    std::string address(std::string_view name) const { return rt::files::address(root, file(name)); }
    bool operator==(const AdFolder&) const = default;

    // The size of the regular file of that name; nothing for a folder, a link or nothing at all.
    std::optional<std::uintmax_t> fileSize(std::string_view name) const;
    // Deletes whatever stands at the name in a storage folder: a file, a link (not what it points
    // to) or a folder with its content. True when nothing stands there afterwards.
    bool removeEntry(std::string_view name) const;
};
