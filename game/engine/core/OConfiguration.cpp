/*
 * Loads named properties from two XML documents into one flat table and answers typed lookups from
 * it. Records are kept in reading order and a repeated key and platform is dropped, so the order
 * of the two reads in init decides which document wins. A lookup first settles the platform id,
 * which may change or add that one record, and then searches the table. The typed getters at the
 * end differ only in key, type and default.
 */
#include "engine/core/OConfiguration.h"

#include <cassert>
#include <cctype>
#include <optional>

#include "engine/ad/OAdPlatform.h"

namespace {

// Accepts hexadecimal letters whatever the base; the caller rejects digits too large for its base.
// So "12a" in base 10 stops at the letter, whose value is 10, and gives 12.
int digitValue(char c) {
    if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The integer at the start of the text: blanks skipped, an optional sign, then decimal digits or
// "0x" and hexadecimal digits, up to the first other character; nothing when no digit comes.
// Wraps to 32 bits.
std::optional<std::int32_t> leadingInteger(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    int base = 10;
    if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X") {
        base = 16;
        at += 2;
    }
    // Taken after the prefix, so "0x" with no digit behind it gives nothing rather than 0, while
    // "-0x10" gives -16.
    const std::size_t firstDigit = at;
    // A double takes long digit runs without the undefined overflow of a signed integer; the wrap
    // happens once, at the end. "4294967297" gives 1.
    double number = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at]);
        if (digit < 0 || digit >= base) break;
        number = number * base + digit;
    }
    if (at == firstDigit) return std::nullopt;
    return rt::numberToInt(negative ? -number : number);
}

}  // namespace

void OConfiguration::init(const rt::XmlNode& configuration, const rt::XmlNode& engine) {
    _instance = std::make_unique<OConfiguration>();
    _instance->readApplications(configuration);
    _instance->readApplications(engine);
}

void OConfiguration::readApplications(const rt::XmlNode& document) {
    for (const auto& application : document.children("application")) {
        for (const auto& property : application.children("property")) {
            const std::string platformText = property.attribute("platform");
            Property record{property.attribute("name"),
                            platformText.empty() ? Property::NULL_PLATFORM : leadingInteger(platformText).value_or(0),
                            property.text()};
            if (!find(record.name, record.platform)) _cache.push_back(std::move(record));
        }
    }
}

OConfiguration::Property* OConfiguration::find(std::string_view key, std::int32_t platform) {
    for (auto& record : _cache) {
        if (record.name == key && record.platform == platform) return &record;
    }
    return nullptr;
}

// Adds an empty record when the key is missing. The reference points into the vector, so it must
// not be held across anything that adds records.
OConfiguration::Property& OConfiguration::platformIdRecord() {
    if (Property* record = find(PROPERTY_PLATFORM_ID, Property::NULL_PLATFORM)) return *record;
    return _cache.emplace_back(Property{std::string(PROPERTY_PLATFORM_ID), Property::NULL_PLATFORM, {}});
}

OConfiguration& OConfiguration::instance() {
    assert(_instance && "OConfiguration is read before init");
    return *_instance;
}

int OConfiguration::prPlatformId() {
    rt::Value& id = instance().platformIdRecord().value;
    // The text is parsed once and the number written back into the record. "5x" becomes 5 and is
    // kept; "x" becomes undefined and "0" becomes 0, and both then give way to the detected
    // platform.
    if (id.isString()) {
        const auto number = leadingInteger(id.asString());
        id = number ? rt::Value(*number) : rt::Value();
    }
    if (!id.isNumber() || id.toInt() <= 0) id = OAdPlatform::definePlatform();
    return id.toInt();
}

// The number is stored unchecked, but the next prPlatformId replaces one that is 0 or less by the
// detected platform.
void OConfiguration::setPlatformId(int platformId) { instance().platformIdRecord().value = platformId; }

rt::Value OConfiguration::getProperty(std::string_view key) {
    // Must come before the searches: it may append a record, and a growing vector would invalidate
    // pointers that find has returned.
    const std::int32_t platform = prPlatformId();
    OConfiguration& self = instance();
    if (const Property* record = self.find(key, platform)) return record->value;
    if (const Property* record = self.find(key, Property::NULL_PLATFORM)) return record->value;
    return nullptr;
}

int OConfiguration::intProperty(std::string_view key, int fallback) {
    const rt::Value value = getProperty(key);
    return value.isNull() ? fallback : value.toInt();
}

std::string OConfiguration::textProperty(std::string_view key, std::string_view fallback) {
    const rt::Value value = getProperty(key);
    // The fallback stands in for a missing record only; a property element without text yields an
    // empty text.
    return value.isNull() ? std::string(fallback) : value.toString();
}

std::string OConfiguration::prServerUrl() { return textProperty(PROPERTY_SERVER_URL, kDefaultServerUrl); }
int OConfiguration::prGameId() { return intProperty(PROPERTY_GAME_ID, 0); }
std::string OConfiguration::prGameSecureCode() { return textProperty(PROPERTY_GAME_SECURE_CODE, ""); }
std::string OConfiguration::prPlatformName() { return textProperty(PROPERTY_PLATFORM_NAME, "default"); }
std::string OConfiguration::prGameStoreId() { return textProperty(PROPERTY_GAME_STORE_ID, ""); }
std::string OConfiguration::prGameStoreUrl() { return textProperty(PROPERTY_GAME_STORE_URL, ""); }
int OConfiguration::prRateRemaindLevel() { return intProperty(PROPERTY_RATE_REMAIND_LEVEL, 5); }
int OConfiguration::prRateLevel() { return intProperty(PROPERTY_RATE_LEVEL, 5); }
int OConfiguration::prRateShift() { return intProperty(PROPERTY_RATE_SHIFT, 100); }
int OConfiguration::prNumAdLevels() { return intProperty(PROPERTY_NUM_AD_LEVELS, 2); }
