#pragma once
// Tiny WAV files made on the spot: a mono 16-bit PCM tone of a given length.
#include <cmath>
#include <cstdint>
#include <string>

namespace samples {

// The file's bytes as a string (a std::string holds bytes just as well, and writes to files directly).
inline std::string toneWav(int milliseconds, int rate = 22050, double amplitude = 8000) {
    const std::uint32_t frames = std::uint32_t(rate) * milliseconds / 1000;
    std::string wav;
    auto number = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
    };
    wav += "RIFF";
    number(36 + frames * 2, 4);
    wav += "WAVEfmt ";
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(rate, 4);
    number(rate * 2, 4);
    number(2, 2);   // bytes per frame
    number(16, 2);  // bits per sample
    wav += "data";
    number(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) number(std::uint16_t(std::lround(amplitude * std::sin(i * 0.125))), 2);
    return wav;
}

}  // namespace samples
