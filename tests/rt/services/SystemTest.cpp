/*
 * Checks the process-wide facts that System reports, some against the real desktop and some
 * against a fake source whose fields the test sets. System keeps its source, chosen language,
 * screen size and launch parameters in static state. The fixture therefore resets it after every
 * test, so nothing set in one test reaches the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "rt/System.h"

using rt::System;

namespace {

class SystemFacts : public ::testing::Test {
protected:
    void TearDown() override { System::reset(); }

    static rt::FakeSystemSource& installFake() {
        auto fake = std::make_unique<rt::FakeSystemSource>();
        // The reference must be taken before the move, which leaves the local pointer empty.
        // System owns the fake from then on.
        auto& kept = *fake;
        System::install(std::move(fake));
        return kept;
    }
};

}  // namespace

TEST_F(SystemFacts, AsksTheDesktopForItsFacts) {
    EXPECT_NE(System::os().find("Linux"), std::string::npos) << System::os();
    EXPECT_GT(System::processMemory(), 1u << 20);
    auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(System::epochMs(), static_cast<double>(now), 1000.0);
    EXPECT_FALSE(System::version().empty());
    EXPECT_EQ(System::version(), ZORBINTH_VERSION);
}

TEST_F(SystemFacts, TakesThePreferredLanguagesFromTheLocale) {
    // The environment belongs to the whole process, so these values are copied first and put back
    // at the end.
    const char* saved[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::vector<std::pair<std::string, std::string>> previous;
    for (const char* name : saved) {
        if (const char* value = std::getenv(name)) previous.emplace_back(name, value);
        ::unsetenv(name);
    }
    ::setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(System::preferredLanguages().front(), "de-DE");
    EXPECT_EQ(System::language(), "de");
    for (const char* name : saved) ::unsetenv(name);
    for (const auto& [name, value] : previous) ::setenv(name.c_str(), value.c_str(), 1);
}

TEST_F(SystemFacts, DerivesTheLanguageCodeUnlessOneIsSet) {
    auto& fake = installFake();
    struct Case {
        std::vector<std::string> languages;
        const char* code;
    };
    // The first entry decides: "fr-CA" gives "fr", "RU" is lowered, and an empty list or the
    // one-letter "x" falls back to "en".
    const Case cases[] = {{{"fr-CA", "en"}, "fr"}, {{"RU"}, "ru"}, {{}, "en"}, {{"x"}, "en"}, {{"zh-Hant-TW"}, "zh"}};
    for (const auto& c : cases) {
        fake.languages = c.languages;
        EXPECT_EQ(System::language(), c.code) << c.code;
    }
    System::setLanguage("uk");
    EXPECT_EQ(System::language(), "uk");
    System::setLanguage("");
    // The override is gone, so the code again comes from the last case, "zh-Hant-TW".
    EXPECT_EQ(System::language(), "zh");
    EXPECT_EQ(System::os(), "Linux 6.1.0-test");
}

TEST_F(SystemFacts, KeepsWhatTheHostSets) {
    System::setScreenSize({1280, 800});
    System::setLaunchParameters({{"Lang", "de"}, {"language", ""}});
    EXPECT_EQ(System::screenSize(), (rt::ScreenSize{1280, 800}));
    EXPECT_EQ(System::launchParameters().at("Lang"), "de");
    EXPECT_TRUE(System::launchParameters().contains("language"));
    System::reset();
    EXPECT_EQ(System::screenSize(), rt::ScreenSize{});
    EXPECT_TRUE(System::launchParameters().empty());
}
