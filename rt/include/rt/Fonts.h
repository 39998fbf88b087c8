#pragma once
// The embedded fonts: font files shipped in the application directory's fonts/ folder, registered with
// fontconfig at start so that text finds them by family name.
//
// Text asks for a family by name. A family fontconfig does not know falls back to the shipped family,
// DEFAULT_FAMILY, with one trace line per unknown name. Main thread only (Pango's font map is per thread).
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

struct Fonts {
    static constexpr std::string_view DEFAULT_FAMILY = "Comfortaa";

    // Registers every .ttf and .otf file of the folder; a file registered before is skipped. Returns
    // how many files were added; a missing folder or a file fontconfig refuses gives a trace line.
    static int registerDirectory(const std::filesystem::path& directory);

    static bool hasFamily(std::string_view family);

    // The family text is drawn in: the requested one when known, else DEFAULT_FAMILY.
    static std::string resolveFamily(std::string_view family);

    // Raised by every registration that added fonts, so that cached layouts can tell.
    static unsigned generation();
};

}  // namespace rt
