#pragma once
// The mobile hooks of the application root: keeping the screen awake and the orientation to restore on
// each return. The desktop window needs neither, so both do nothing.
#include <string>

struct OMobileSupportSystem {
    OMobileSupportSystem() = delete;

    static inline std::string orientationStart = "default";
    static inline bool enableChangeOrientation = false;

    static void keepAwake() {}
    static void setOrientation(const std::string& orientation) {}
};
