#pragma once
// The picture module's one way into files, kept in one place so that it can move onto the runtime's
// file service: whole files read with a size cap, and paths confined to the root they are given.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "rt/Value.h"

namespace rt {

struct FileRead {
    std::optional<Bytes> bytes;
    std::string error;  // when there are no bytes
};

FileRead readWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

// A path relative to the root, refused when it is absolute or climbs out of the root ("..").
FileRead readConfinedFile(const std::filesystem::path& root, std::string_view relative, std::size_t maxBytes);

}  // namespace rt
