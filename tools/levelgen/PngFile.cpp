/*
 * Turns a 32-bit Cairo image into a PNG built wholly in memory before the file is opened. The
 * pixels become filtered RGB rows, zlib packs these into one buffer, and header, data and end
 * marker go out as three chunks. Failure to compress or write is thrown as a runtime_error.
 */
#include "PngFile.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// PNG stores its integers high byte first: 1000 becomes 0, 0, 3, 232.
void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void writeChunk(std::ofstream& out, const char type[5], const std::vector<unsigned char>& data) {
    std::vector<unsigned char> chunk;
    putBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    // Stops at four letters, leaving out the string's closing zero.
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The checksum covers type and data but not the length, so it starts 4 bytes in.
    const uLong crc = crc32(0, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
    putBigEndian(chunk, static_cast<std::uint32_t>(crc));
    out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
}

// Each row as filter type 2 ("Up"): the difference from the row above, byte by byte.
std::vector<unsigned char> filteredRows(cairo_surface_t* surface) {
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(width);
    // One extra byte per row holds the filter type: 1000 pixels take 3001 bytes.
    std::vector<unsigned char> rows((rowBytes + 1) * height);
    // PNG takes the row above the first as zeros, so the first row is stored unchanged.
    std::vector<unsigned char> previous(rowBytes, 0), current(rowBytes);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by stride, which may be more than 4 * width.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Shifting the whole word gives red, green and blue on either byte order. The top byte
            // is dropped.
            current[3 * x] = static_cast<unsigned char>(pixels[x] >> 16);
            current[3 * x + 1] = static_cast<unsigned char>(pixels[x] >> 8);
            current[3 * x + 2] = static_cast<unsigned char>(pixels[x]);
        }
        unsigned char* row = rows.data() + y * (rowBytes + 1);
        row[0] = 2;
        // The difference wraps modulo 256, which a reader undoes by adding: 10 - 20 is stored as
        // 246.
        for (std::size_t i = 0; i < rowBytes; ++i) row[1 + i] = static_cast<unsigned char>(current[i] - previous[i]);
        previous.swap(current);
    }
    return rows;
}

}  // namespace

void writeOpaquePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    const std::vector<unsigned char> rows = filteredRows(surface);
    std::vector<unsigned char> compressed(compressBound(static_cast<uLong>(rows.size())));
    // Goes in as the buffer's capacity and comes back as the bytes used.
    uLongf size = static_cast<uLongf>(compressed.size());
    if (compress2(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size()), 2) != Z_OK) {
        throw std::runtime_error("cannot compress " + file.string());
    }
    compressed.resize(size);

    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(cairo_image_surface_get_width(surface)));
    putBigEndian(header, static_cast<std::uint32_t>(cairo_image_surface_get_height(surface)));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no interlace

    std::ofstream out(file, std::ios::binary);
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.write(reinterpret_cast<const char*>(signature), sizeof signature);
    writeChunk(out, "IHDR", header);
    writeChunk(out, "IDAT", compressed);
    writeChunk(out, "IEND", {});
    // A failed open leaves the stream in a failed state in which later writes do nothing, so it is
    // reported here.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}
