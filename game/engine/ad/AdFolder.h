#pragma once
// A folder of the ad list service: the built-in one in the application directory, or one under the
// ad root in storage. Paths are rt::files paths ("ad/cache"); addresses are what the loaders take
// ("app-storage:/ad/cache").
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
};
