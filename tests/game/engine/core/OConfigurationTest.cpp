// Engine properties: platform detection, platform-specific records before generic ones, the first
// record winning, and the typed getters with their defaults.
#include "engine/core/OConfiguration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ad/OAdPlatform.h"
#include "rt/System.h"
#include "rt/Xml.h"

namespace {

rt::XmlNode properties(const std::string& body) {
    // The body is wrapped in the elements the configuration looks under. Text that does not parse
    // fails the test, but the caller still gets an empty node to go on with.
    auto parsed = rt::xml::parse("<root><application>" + body + "</application></root>");
    EXPECT_TRUE(parsed) << parsed.error();
    return parsed ? *parsed : rt::XmlNode();
}

std::string property(const std::string& name, const std::string& value, const std::string& platform = "-") {
    // "-" leaves the attribute out altogether, because an empty platform is a case of its own that
    // tests pass as "".
    const std::string platformAttribute = platform == "-" ? "" : " platform=\"" + platform + "\"";
    return "<property name=\"" + name + "\"" + platformAttribute + ">" + value + "</property>";
}

class EngineProperties : public testing::Test {
protected:
    void SetUp() override {
        // Whitespace is kept so that values such as " 7 " reach the getters as written.
        rt::xml::setKeepWhitespace(true);
        // A Linux name is detected as Android, id 5, so the tests do not depend on the machine
        // they run on.
        useOperatingSystem("Linux 6.1.0-18-amd64");
    }
    void TearDown() override {
        // Both the properties and the system source are static, so they are reset for the next
        // test.
        OConfiguration::reset();
        rt::System::reset();
    }

    static void useOperatingSystem(const std::string& os) {
        auto source = std::make_unique<rt::FakeSystemSource>();
        source->os = os;
        rt::System::install(std::move(source));
    }
};

TEST_F(EngineProperties, WithoutPropertiesEveryGetterGivesItsDefault) {
    OConfiguration::reset();
    EXPECT_FALSE(OConfiguration::isInit());
    // Two empty nodes still count as initialised, which is what sets this state apart from the one
    // after reset.
    OConfiguration::init(rt::XmlNode(), rt::XmlNode());
    EXPECT_TRUE(OConfiguration::isInit());

    EXPECT_EQ(OConfiguration::prGameId(), 0);
    EXPECT_EQ(OConfiguration::prRateShift(), 100);
    EXPECT_EQ(OConfiguration::prRateLevel(), 5);
    EXPECT_EQ(OConfiguration::prRateRemaindLevel(), 5);
    EXPECT_EQ(OConfiguration::prNumAdLevels(), 2);
    EXPECT_EQ(OConfiguration::prPlatformName(), "default");
    EXPECT_EQ(OConfiguration::prServerUrl(), OConfiguration::kDefaultServerUrl);
    EXPECT_EQ(OConfiguration::prGameSecureCode(), "");
    EXPECT_EQ(OConfiguration::prGameStoreId(), "");
    EXPECT_EQ(OConfiguration::prGameStoreUrl(), "");
    // getProperty has no defaults of its own: an absent record is null here, while the typed
    // getters above fill in a value.
    EXPECT_TRUE(OConfiguration::getProperty(OConfiguration::PROPERTY_RATE_URL).isNull());

    // This call has to come before the getProperty below, since detecting the id is what creates
    // the record that it finds.
    EXPECT_EQ(OConfiguration::prPlatformId(), OAdPlatform::ANDROID);
    const rt::Value stored = OConfiguration::getProperty(OConfiguration::PROPERTY_PLATFORM_ID);
    EXPECT_TRUE(stored.isInt());
    EXPECT_EQ(stored.toInt(), 5) << "the detected id is kept as a record";
}

TEST_F(EngineProperties, PlatformSpecificValueComesBeforeTheGenericOne) {
    OConfiguration::init(properties(property("game-id", "7", "5") + property("game-id", "42")), rt::XmlNode());
    EXPECT_EQ(OConfiguration::prGameId(), 7);
    // The platform was detected as 5, so 7 was chosen. With platform 2 that record no longer
    // matches and the generic 42 takes over.
    OConfiguration::setPlatformId(OAdPlatform::IPHONE);
    EXPECT_EQ(OConfiguration::prPlatformId(), 2);
    EXPECT_EQ(OConfiguration::prGameId(), 42);
}

TEST_F(EngineProperties, FirstRecordWinsAndTheConfigurationComesFirst) {
    OConfiguration::init(properties(property("rate-level", "3") + property("rate-level", "9")), rt::XmlNode());
    EXPECT_EQ(OConfiguration::prRateLevel(), 3);
    // The first argument is searched before the second, so its 9 wins over the 3 even though both
    // are generic.
    OConfiguration::init(properties(property("rate-level", "9")), properties(property("rate-level", "3")));
    EXPECT_EQ(OConfiguration::prRateLevel(), 9);
    OConfiguration::init(rt::XmlNode(), properties(property("rate-shift", "12")));
    EXPECT_EQ(OConfiguration::prRateShift(), 12) << "the engine document's generic record applies everywhere";
}

TEST_F(EngineProperties, IntegerGettersReadTheWholeValueAsAnInteger) {
    // Hexadecimal and surrounding blanks are accepted, and fractions are cut towards zero, so -3.9
    // gives -3. Trailing letters spoil the whole value, so "12abc" gives 0. An empty value also
    // gives 0 and not the default of 2. 4294967297 is 2^32 + 1 and wraps round to 1.
    const std::pair<const char*, int> cases[] = {
        {"0x10", 16}, {" 7 ", 7}, {"3.9", 3}, {"-3.9", -3}, {"", 0}, {"12abc", 0}, {"abc", 0}, {"4294967297", 1},
    };
    for (const auto& [text, number] : cases) {
        OConfiguration::init(properties(property("num-ad-levels", text)), rt::XmlNode());
        EXPECT_EQ(OConfiguration::prNumAdLevels(), number) << '"' << text << '"';
    }
}

TEST_F(EngineProperties, PlatformAttributeReadsAsALeadingInteger) {
    // The platform is 5; "abc" reads as platform 0, which is never current; "" is every platform, and
    // the first generic record wins.
    const std::pair<const char*, int> cases[] = {
        {"5", 7}, {"5abc", 7}, {" +5", 7}, {"0x5", 7}, {"6", 1}, {"abc", 1}, {"", 7},
    };
    for (const auto& [platform, gameId] : cases) {
        // The record under test comes first with 7 and a generic 1 follows, so 7 means that it
        // applied and 1 that it was passed over. Letters after the number do no harm here: "5abc"
        // still matches 5.
        OConfiguration::init(properties(property("game-id", "7", platform) + property("game-id", "1")), rt::XmlNode());
        EXPECT_EQ(OConfiguration::prGameId(), gameId) << '"' << platform << '"';
    }
}

TEST_F(EngineProperties, PlatformIdFromTheConfigurationOrDetected) {
    // Only a positive id is accepted. 0, -4 and text without a leading number fall back to
    // detection, which gives 5 on the Linux set up here.
    const std::pair<const char*, int> cases[] = {
        {"2", 2}, {" 8 apples", 8}, {"0x3", 3}, {"0", 5}, {"-4", 5}, {"none", 5}, {"", 5},
    };
    for (const auto& [text, id] : cases) {
        // The second record offers 4 for platform 5 but does not win in any of these cases, as the
        // platform is not yet known while its own id is being looked up.
        OConfiguration::init(properties(property("platform-id", text) + property("platform-id", "4", "5")),
                             rt::XmlNode());
        EXPECT_EQ(OConfiguration::prPlatformId(), id) << '"' << text << '"';
    }
    OConfiguration::init(properties(property("platform-id", " 2")), rt::XmlNode());
    // Called for its side effect: it puts the number read in place of the text " 2".
    OConfiguration::prPlatformId();
    EXPECT_EQ(OConfiguration::getProperty(OConfiguration::PROPERTY_PLATFORM_ID), rt::Value(2)) << "stored as a number";
}

TEST_F(EngineProperties, DetectionReadsTheOperatingSystem) {
    // Case does not matter, and a name with both words counts as an iPad, so that word takes
    // precedence. A system that is not recognised, or an empty name, gives the iPad too.
    const std::pair<const char*, int> cases[] = {
        {"iPad OS 17", OAdPlatform::IPAD},         {"iPhone OS 17", OAdPlatform::IPHONE},
        {"LINUX 6.1", OAdPlatform::ANDROID},       {"Windows 11", OAdPlatform::IPAD},
        {"iphone on ipad", OAdPlatform::IPAD},     {"", OAdPlatform::IPAD},
    };
    for (const auto& [os, id] : cases) {
        useOperatingSystem(os);
        EXPECT_EQ(OAdPlatform::definePlatform(), id) << os;
        // A detected id is kept as a record, so the properties are set anew in each round;
        // otherwise the id of the previous system would be found.
        OConfiguration::init(rt::XmlNode(), rt::XmlNode());
        EXPECT_EQ(OConfiguration::prPlatformId(), id) << os;
    }
}

}  // namespace
