#pragma once
// Whole picture files read by their own path (art files found by the art registry), with a size cap.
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
