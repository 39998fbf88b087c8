/*
 * Writes a header with sizes worked out beforehand, then the samples interleaved frame by frame,
 * all through one little-endian writer.
 */
#include "Wav.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace soundgen {
namespace {

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::ofstream& out) : out_(out) {}

    void tag(std::string_view fourCharacters) { out_.write(fourCharacters.data(), 4); }
    void number(std::uint32_t value, int bytes) {
        // Low byte first: 44100 in 4 bytes goes out as 44 AC 00 00 in hex.
        for (int i = 0; i < bytes; ++i) out_.put(static_cast<char>(value >> (8 * i)));
    }

private:
    std::ofstream& out_;
};

}  // namespace

bool writeWav(const std::filesystem::path& file, const std::vector<Samples>& channels) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto channelCount = static_cast<std::uint32_t>(channels.size());
    // The first channel sets the length, so there must be at least one channel and none may be
    // shorter.
    const auto frames = static_cast<std::uint32_t>(channels.front().size());
    const std::uint32_t dataBytes = frames * channelCount * 2;

    LittleEndianWriter write(out);
    write.tag("RIFF");
    // The bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header, then
    // the samples.
    write.number(36 + dataBytes, 4);
    write.tag("WAVE");
    write.tag("fmt ");
    write.number(16, 4);
    write.number(1, 2);  // PCM
    write.number(channelCount, 2);
    write.number(kSampleRate, 4);
    write.number(kSampleRate * channelCount * 2, 4);
    write.number(channelCount * 2, 2);
    write.number(16, 2);
    write.tag("data");
    write.number(dataBytes, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        for (const Samples& channel : channels) {
            const float sample = std::clamp(channel[frame], -1.0f, 1.0f);
            write.number(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767))), 2);
        }
    }
    // Flushing here lets write errors still held in the buffer reach the result.
    return static_cast<bool>(out.flush());
}

}  // namespace soundgen
