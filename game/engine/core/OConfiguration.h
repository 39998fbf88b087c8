#pragma once
// Engine properties: named values that the configuration may give, optionally for one platform only,
// each read through a typed getter that falls back to a default when no record has the key.
//
// The table is built once at start from the `application` elements of the configuration document and
// of an optional engine document. Each `property` element gives a key (`name`), an optional platform
// id (`platform`, read as a leading integer: "5x" is 5, "x" is 0; missing or empty means every
// platform) and its text as the value. Of two records with the same key and platform the first
// wins, the configuration's before the engine document's.
//
// A lookup takes the record for the current platform id before the one for every platform. The
// platform id is itself the property "platform-id" (its platform-independent record only); when it
// is missing or not above 0 it is detected from the operating system and stored. Integer getters
// read the value as a whole ("0x10" is 16, " 7 " is 7, "3.9" is 3); a value that is no number, or
// empty, gives 0 rather than the default. Getters need init to have run.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BuildSettings.h"
#include "rt/Value.h"
#include "rt/Xml.h"

class OConfiguration {
public:
    static constexpr std::string_view PROPERTY_PLATFORM_ID = "platform-id";
    static constexpr std::string_view PROPERTY_SERVER_URL = "server-url";
    static constexpr std::string_view PROPERTY_GAME_ID = "game-id";
    static constexpr std::string_view PROPERTY_GAME_SECURE_CODE = "game-secure-code";
    static constexpr std::string_view PROPERTY_PLATFORM_NAME = "platform-name";
    static constexpr std::string_view PROPERTY_GAME_STORE_ID = "game-store-id";
    static constexpr std::string_view PROPERTY_GAME_STORE_URL = "game-store-url";
    static constexpr std::string_view PROPERTY_RATE_URL = "rate-url";
    static constexpr std::string_view PROPERTY_RATE_REMAIND_LEVEL = "rate-remaind-level";
    static constexpr std::string_view PROPERTY_RATE_LEVEL = "rate-level";
    static constexpr std::string_view PROPERTY_RATE_SHIFT = "rate-shift";
    static constexpr std::string_view PROPERTY_NUM_AD_LEVELS = "num-ad-levels";

    // The game server's base address when the configuration names none: the build's rating server.
    static constexpr std::string_view kDefaultServerUrl = BuildSettings::ratingServerRoot;

    // Builds the table anew from the two documents' root elements; either may be an empty node.
    static void init(const rt::XmlNode& configuration, const rt::XmlNode& engine);
    static bool isInit() { return _instance != nullptr; }
    // Back to no table (test isolation).
    static void reset() { _instance.reset(); }

    // The value for the current platform, else for every platform; null when there is none.
    static rt::Value getProperty(std::string_view key);

    static int prPlatformId();
    static std::string prServerUrl();
    static int prGameId();
    static std::string prGameSecureCode();
    static std::string prPlatformName();
    static std::string prGameStoreId();
    static std::string prGameStoreUrl();
    static int prRateRemaindLevel();
    static int prRateLevel();
    static int prRateShift();
    static int prNumAdLevels();

    // Engine-internal: stores the platform id as the platform-independent "platform-id" record.
    static void setPlatformId(int platformId);

private:
    class Property {
    public:
        static constexpr std::int32_t NULL_PLATFORM = std::numeric_limits<std::int32_t>::min();

        std::string name;
        std::int32_t platform = NULL_PLATFORM;
        rt::Value value;
    };

    void readApplications(const rt::XmlNode& document);
    Property* find(std::string_view key, std::int32_t platform);
    Property& platformIdRecord();

    static OConfiguration& instance();
    static int intProperty(std::string_view key, int fallback);
    static std::string textProperty(std::string_view key, std::string_view fallback);

    static inline std::unique_ptr<OConfiguration> _instance;
    std::vector<Property> _cache;
};
