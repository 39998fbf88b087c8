#pragma once
// 16-bit PCM WAV files.
#include <filesystem>

#include "Signal.h"

namespace soundgen {

// One buffer per channel, all of one length; samples beyond [-1, 1] are clipped. False when the file
// cannot be written.
bool writeWav(const std::filesystem::path& file, const std::vector<Samples>& channels);

}  // namespace soundgen
