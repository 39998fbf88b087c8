/*
 * Searches the runtime's operating-system name for known words; the first match decides.
 */
#include "engine/ad/OAdPlatform.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "rt/System.h"

int OAdPlatform::definePlatform() {
    std::string os = rt::System::os();
    // The unsigned char parameter keeps bytes above 0x7F within the range that tolower accepts.
    std::ranges::transform(os, os.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto contains = [&](const char* word) { return os.find(word) != std::string::npos; };
    if (contains("ipad")) return IPAD;
    if (contains("iphone")) return IPHONE;
    if (contains("linux")) return ANDROID;
    return IPAD;
}
