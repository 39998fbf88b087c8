/*
 * Starts from an empty fontconfig configuration and adds the two shipped faces by path, so system
 * fonts stay out of it.
 */
#include "ShippedFonts.h"

#include <stdexcept>
#include <string>

FcConfig* configWithShippedFonts(const std::filesystem::path& fontDir) {
    FcConfig* config = FcConfigCreate();
    for (const char* file : {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"}) {
        const std::string path = (fontDir / file).string();
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
            // The caller gets no pointer when this throws, so the configuration is released here.
            FcConfigDestroy(config);
            throw std::runtime_error("cannot register font " + path);
        }
    }
    return config;
}
