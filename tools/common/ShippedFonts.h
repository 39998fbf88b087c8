#pragma once
// The build tools' fonts: the game's shipped faces, registered from its font folder alone.
#include <fontconfig/fontconfig.h>

#include <filesystem>

// A fontconfig configuration holding the shipped regular and bold faces; the caller owns it. Throws
// when a face cannot be registered.
FcConfig* configWithShippedFonts(const std::filesystem::path& fontDir);
