// Where the two roots lie.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "rt/Files.h"
#include "rt/Trace.h"

namespace rt::files {
namespace {

// Both are empty until init or setRoots runs; locate reports an empty root as not set.
std::filesystem::path applicationRoot;
std::filesystem::path storageRoot;

std::filesystem::path programFolder() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the current folder stands in for the program's.
    return error ? std::filesystem::current_path(error) : program.parent_path();
}

std::filesystem::path defaultApplicationDir() {
    auto folder = programFolder();
    std::error_code error;
    // A "data" folder beside the program wins; otherwise a program in /opt/x/bin looks below
    // /opt/x/share.
    if (std::filesystem::is_directory(folder / "data", error)) return folder / "data";
    return (folder / ".." / "share" / "zorbinth").lexically_normal();
}

std::filesystem::path homeDir() {
    // An empty HOME counts as unset; the user database comes next and the temporary folder last.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path defaultStorageDir() {
    // The XDG base directory rules ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "zorbinth";
    }
    return homeDir() / ".local" / "share" / "zorbinth";
}

}  // namespace

void init(std::optional<std::filesystem::path> applicationDir, std::optional<std::filesystem::path> storageDir) {
    // value_or takes a finished value, so both defaults are worked out even when folders are
    // given.
    setRoots(applicationDir.value_or(defaultApplicationDir()), storageDir.value_or(defaultStorageDir()));
    std::error_code error;
    std::filesystem::create_directories(storageRoot, error);
    // The roots stay set after this failure, so later operations report their own errors.
    if (error) trace("[Files] cannot create the storage folder " + storageRoot.string() + ": " + error.message());
}

void setRoots(std::filesystem::path applicationDir, std::filesystem::path storageDir) {
    applicationRoot = std::move(applicationDir);
    storageRoot = std::move(storageDir);
}

// Returns a reference to the stored path, so a later setRoots changes what the caller sees.
const std::filesystem::path& rootPath(FileRoot root) {
    return root == FileRoot::Application ? applicationRoot : storageRoot;
}

}  // namespace rt::files
