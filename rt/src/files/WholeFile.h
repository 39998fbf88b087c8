#pragma once
// Whole files read by their own path (art, pictures and sounds the art registry or a caller names), with
// a size cap; the error says which file and why.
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

}  // namespace rt
