#pragma once
// The platform ids that the ad service, analytics and the engine properties share, and the detection
// of the platform from the operating system.
struct OAdPlatform {
    OAdPlatform() = delete;

    static constexpr int AUTO = 0;
    static constexpr int FLASH = 1;
    static constexpr int IPHONE = 2;
    static constexpr int IPAD = 3;
    static constexpr int MAK = 4;
    static constexpr int ANDROID = 5;
    static constexpr int AMAZON = 6;
    static constexpr int BLACKBERRY = 7;
    static constexpr int SAMSUNG = 8;

    // Engine-internal. From the lower-cased operating-system string: IPAD when it contains "ipad",
    // else IPHONE for "iphone", else ANDROID for "linux" (the desktop counts as Android), else IPAD.
    static int definePlatform();
};
