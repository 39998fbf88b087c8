/*
 * Reads a file into memory in one go, checking its size against the cap before the buffer is
 * allocated.
 */
#include "files/WholeFile.h"

#include <fstream>
#include <system_error>

namespace rt {

FileRead readWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code error;
    auto size = std::filesystem::file_size(file, error);
    if (error) return {std::nullopt, "cannot read " + file.string() + " (" + error.message() + ")"};
    // A file of exactly maxBytes is accepted.
    if (size > maxBytes) return {std::nullopt, file.string() + " is larger than " + std::to_string(maxBytes) + " bytes"};
    std::ifstream in(file, std::ios::binary);
    Bytes bytes(size);
    // A file that has shrunk since the size was taken fails here instead of returning partly
    // filled bytes.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return {std::nullopt, "cannot read " + file.string()};
    }
    return {std::move(bytes), {}};
}

}  // namespace rt
