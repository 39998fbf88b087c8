// The settings of the run: launch parameters before the configuration's vars, "Lang" after
// "language", empty values changing nothing; and the check of the language against the list.
#include <gtest/gtest.h>

#include <string>

#include "main/util/SConfig.h"
#include "main/util/SConfigLoader.h"
#include "rt/Xml.h"

namespace {

// Calls the reading of the settings directly, without files or a main loop. The settings are
// static, so each test first puts them back to known values.
class Settings : public testing::Test {
protected:
    void SetUp() override {
        SConfig::AREA.clear();
        SConfig::language = "en";
        SConfig::cheatsEnabled = false;
        SConfig::list_language.clear();
        rt::xml::setKeepWhitespace(true);
    }

    static void read(const SConfigLoader::LaunchParameters& parameters, const std::string& vars) {
        const auto document = rt::xml::parse("<root>" + vars + "</root>");
        // A failed ASSERT leaves only this helper, not the calling test; the settings then keep
        // their earlier values.
        ASSERT_TRUE(document) << document.error();
        SConfigLoader::readConfigXML(parameters, *document);
    }
};

TEST_F(Settings, LanguageComesFromParametersBeforeVarsAndLangWins) {
    struct Case {
        SConfigLoader::LaunchParameters parameters;
        const char* vars;
        const char* language;
    };
    // The first var of a name wins, so "fr" before "de" gives "fr". An empty launch parameter
    // still counts as given: it changes nothing itself but hides the var of the same name, which
    // is why "en" stays although the configuration says "fr". Blanks around a value are kept.
    const Case cases[] = {
        {{}, R"(<var id="language">fr</var><var id="language">de</var>)", "fr"},
        {{{"Lang", "de"}}, R"(<var id="language">en</var>)", "de"},
        {{{"language", "fr"}, {"Lang", "de"}}, "", "de"},
        {{}, R"(<var id="Lang">ru</var><var id="language">fr</var>)", "ru"},
        {{{"language", ""}}, R"(<var id="language">fr</var>)", "en"},
        {{{"Lang", ""}}, R"(<var id="language">fr</var><var id="Lang">de</var>)", "fr"},
        {{{"language", "ru"}, {"Lang", ""}}, R"(<var id="Lang">de</var>)", "ru"},
        {{}, R"(<var id="language"> de </var>)", " de "},
    };
    for (const auto& [parameters, vars, language] : cases) {
        SConfig::language = "en";
        read(parameters, vars);
        EXPECT_EQ(SConfig::language, language) << vars;
    }
}

TEST_F(Settings, AreaAndCheats) {
    // The area is given twice and the launch parameter wins; the cheats are given only by the
    // configuration, so its value applies.
    read({{"area", "CA"}}, R"(<var id="area">US</var><var id="cheatsEnabled">1</var>)");
    EXPECT_EQ(SConfig::AREA, "CA");
    EXPECT_TRUE(SConfig::cheatsEnabled);

    // Accepted are the exact word "true" and texts that read as the number 1, with blanks,
    // decimals or in hexadecimal. Another number or another spelling switches the cheats off.
    const std::pair<const char*, bool> cheats[] = {
        {"true", true}, {"1", true}, {" 1 ", true}, {"1.0", true}, {"false", false},
        {"TRUE", false}, {"yes", false}, {"2", false}, {"0x1", true},
    };
    for (const auto& [text, enabled] : cheats) {
        // Starts from the opposite value, so a setting that was never written fails the check.
        SConfig::cheatsEnabled = !enabled;
        read({{"cheatsEnabled", text}}, "");
        EXPECT_EQ(SConfig::cheatsEnabled, enabled) << text;
    }
    SConfig::cheatsEnabled = true;
    // The empty parameter also keeps the configuration's "false" from being read.
    read({{"cheatsEnabled", ""}}, R"(<var id="cheatsEnabled">false</var>)");
    EXPECT_TRUE(SConfig::cheatsEnabled) << "an empty value changes nothing";
}

TEST_F(Settings, ValidLanguageKeepsOnlyListedCodes) {
    SConfig::list_language = {{"en", "text_en", "English", "UI_EN"}, {"de", "text_de", "Deutsch", "UI_DE"}};
    // The comparison is exact: "DE" falls back to "en" although "de" is listed, and so does an
    // empty code.
    const std::pair<const char*, const char*> cases[] = {{"de", "de"}, {"DE", "en"}, {"fr", "en"}, {"", "en"}};
    for (const auto& [language, valid] : cases) {
        SConfig::language = language;
        SConfigLoader::ValidLanguage();
        EXPECT_EQ(SConfig::language, valid) << language;
    }
}

}  // namespace
