/*
 * Reads whole files into memory up to a byte cap and returns either the bytes or an error text.
 */
#include "picture/FileAccess.h"

#include <fstream>
#include <system_error>

namespace rt {

FileRead readWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code error;
    auto size = std::filesystem::file_size(file, error);
    if (error) return {std::nullopt, "cannot read " + file.string() + " (" + error.message() + ")"};
    if (size > maxBytes) return {std::nullopt, file.string() + " is larger than " + std::to_string(maxBytes) + " bytes"};
    std::ifstream in(file, std::ios::binary);
    Bytes bytes(size);
    // Fails if the file did not open or has shrunk since its size was taken; an empty file
    // succeeds with no bytes.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return {std::nullopt, "cannot read " + file.string()};
    }
    return {std::move(bytes), {}};
}

FileRead readConfinedFile(const std::filesystem::path& root, std::string_view relative, std::size_t maxBytes) {
    std::filesystem::path path(relative);
    bool climbs = false;
    for (const auto& part : path) climbs |= part == "..";
    // Any ".." is refused, even in a/../b, and so is an absolute path, because root / path would
    // then discard root.
    if (root.empty() || path.empty() || path.has_root_path() || climbs) {
        return {std::nullopt, "the path \"" + std::string(relative) + "\" is not inside its folder"};
    }
    return readWholeFile(root / path, maxBytes);
}

}  // namespace rt
