// The layout-set switch: the language's set found by name, its settings copied, its tables shared
// into the registry's slots, so that what a window writes through a slot reaches what it builds and
// survives a switch away and back.
#include "UILayoutFixture.h"
#include "UI_EN.h"
#include "engine/display/IDisplayObject.h"
#include "engine/display/ODisplay.h"
#include "engine/game/OCGame.h"
#include "engine/interface/elements/OTab.h"
#include "rt/Trace.h"

namespace {

// A stand-in German set: the English tables with one differing cell and the German settings.
std::shared_ptr<LayoutSet> StandInGerman() {
    auto set = UI_EN::Build();
    set->settings = LayoutSettings::Regional("de");
    // Row 3, cell 1 is 150 in the English set. Without this difference the tests could not tell by
    // content which set fills the slot.
    set->Apply({{"OWChoosePlayer", 3, 1, 170}});
    return set;
}

class LayoutSwitch : public UILayoutFixture {
protected:
    void SetUp() override {
        UILayoutFixture::SetUp();
        // Each row ties a language id to the name of its layout set, and a switch goes from the id
        // through this list to the set, so the list must be in place before the first SwitchTo.
        SConfig::list_language = {{"en", "", "English", "UI_EN"}, {"de", "", "Deutsch", "UI_DE"}};
        // The function itself is registered, not a built set; the tests below check that one set
        // made from it serves every later switch.
        LayoutSets::Register("UI_DE", StandInGerman);
    }
    static void SwitchTo(const char* language) {
        // The language is stored first, because ReInit takes the set to switch to from the
        // configuration.
        SConfig::language = language;
        UI::ReInit();
    }
};

TEST_F(LayoutSwitch, FillsEverySlotAndCopiesTheSettings) {
    SwitchTo("en");
    for (const auto& [name, slot] : UI::ActiveSlots()) EXPECT_TRUE(slot->isArray()) << name;
    for (const auto& [name, slot] : UI::CopiedSlots()) EXPECT_TRUE(slot->isArray()) << name;
    EXPECT_EQ(UI::sLang, "EN");
    SwitchTo("de");
    EXPECT_EQ(UI::sLang, "DE");
    EXPECT_EQ(UI::sTBannerPrefix, "de/top/");
    EXPECT_TRUE(UI::sURLGame.ends_with("de/free_online/zorbinth/?g=zorbinth_de")) << UI::sURLGame;
    // The address travels as a query value, so its own reserved characters must arrive
    // percent-encoded, "?" as %3F and "=" as %3D.
    EXPECT_TRUE(UI::strConnect3URL.ends_with(
        "?url=http%3A%2F%2Fportal.example.com%2Ffree_online%2Fzorbinth%2F%3Fg%3Dzorbinth_de"))
        << UI::strConnect3URL;
    EXPECT_EQ(UI::strConnect1URL, UI::sURLGame);
    EXPECT_STREQ(UI::strConnect2URL, "https://store.example.com/search?q=pub:Brackenfold") << "never copied";
}

TEST_F(LayoutSwitch, ACellPatchedThroughTheSlotReachesTheHighScorePageItBuilds) {
    SwitchTo("en");
    // Row 4 is the tab; its cell 1 holds the inner row, whose cell 1 is the list of pages. Cell 1
    // of a page is its table of rows.
    const rt::Value& pages = UI::OWHighScores[4][1][1];
    EXPECT_TRUE(pages[0][1] == UI::OWHighScoreLocal) << "the tab's first page builds the slot's own rows";
    EXPECT_TRUE(pages[1][1] == UI::OWHighScorePersonal);

    UI::OWHighScoreLocal[0].asArray().set(5, "ALICEWONDER");
    auto window = Build(UI::OWHighScores);
    auto tab = std::dynamic_pointer_cast<OTab>(window->Field("iTable"));
    ASSERT_NE(tab, nullptr);
    auto& page = dynamic_cast<rt::DisplayObjectContainer&>(*tab->getChildAt(0));
    auto& name = dynamic_cast<IDisplayObject&>(*page.getChildAt(0));
    // Measures the patched name in the font, size and spacing expected of the row. The unpatched
    // cell holds just "W", which is far narrower, so the tolerance of 1 cannot hide a lost patch.
    auto expected = ODisplay::TextRect(UI::OFont, 30, 1, "ALICEWONDER");
    ASSERT_TRUE(expected.has_value());
    EXPECT_NEAR(name.prWidth(), expected->width, 1) << "the page shows the patched name, not the placeholder";
    window->Free();
}

TEST_F(LayoutSwitch, EnglishAgainAfterGermanKeepsTheSameTablesAndThePatch) {
    SwitchTo("en");
    // Taken before the patch, this value can equal the slot at the end only if it shares the
    // table, since cell 5 of the first row changes in between.
    const rt::Value english = UI::OWHighScoreLocal;
    const rt::Value englishChooser = UI::OWChoosePlayer;
    UI::OWHighScoreLocal[0].asArray().set(5, "PATCHED");

    SwitchTo("de");
    EXPECT_FALSE(UI::OWHighScoreLocal == english) << "the German set's own table";
    EXPECT_EQ(UI::OWChoosePlayer[3][1].toInt(), 170) << "the German set's differing cell";
    // Still the unpatched text: the patch went into the English table and did not leak into the
    // German one.
    EXPECT_EQ(UI::OWHighScoreLocal[0][5].toString(), "W");
    const rt::Value german = UI::OWHighScoreLocal;

    SwitchTo("en");
    EXPECT_TRUE(UI::OWHighScoreLocal == english) << "the same object, not a rebuilt or copied one";
    EXPECT_TRUE(UI::OWChoosePlayer == englishChooser);
    EXPECT_EQ(UI::OWChoosePlayer[3][1].toInt(), 150);
    EXPECT_EQ(UI::OWHighScoreLocal[0][5].toString(), "PATCHED");
    SwitchTo("de");
    EXPECT_TRUE(UI::OWHighScoreLocal == german) << "a set is built once";
}

TEST_F(LayoutSwitch, TheDefaultSetIsBuiltAnewAtEverySwitchToIt) {
    SConfig::list_language.push_back({"uk", "", "Українська", "LibraryDefault"});
    SwitchTo("uk");
    const rt::Value first = UI::OWMenu;
    // A patch to the default set is lost at the next switch, even to the same language, whereas a
    // set registered by name keeps its patches.
    UI::OWMenu[0].asArray().set(4, "PATCHED");
    SwitchTo("uk");
    EXPECT_FALSE(UI::OWMenu == first);
    EXPECT_EQ(UI::OWMenu[0][4].toString(), SStrings::getString("strWelcome"));
}

TEST_F(LayoutSwitch, StoresTheLanguageAsThePlayersOnlyWhenThereIsAPlayer) {
    SwitchTo("de");
    EXPECT_EQ(UI::iGAME->prLang(), "de") << "no player: the configuration's language";
    UI::iGAME->prPlayerName("ANNA");
    // The player's language is set apart from the configuration's, so that "de" afterwards can
    // only come from the switch having stored it.
    UI::iGAME->prLang("en");
    SwitchTo("de");
    EXPECT_EQ(UI::iGAME->prLang(), "de");
}

TEST_F(LayoutSwitch, AnUnlistedLanguageTakesTheFirstRowAndAnUnknownSetTheEnglishOne) {
    // An id without a row falls back to the first row, here the English one. The second case
    // replaces the whole list, so the language is found but its set is not registered.
    SwitchTo("xx");
    EXPECT_EQ(UI::sLang, "EN");
    SConfig::list_language = {{"zz", "", "Zed", "UI_ZZ"}};
    // The capture has to exist before the switch, as the message is logged during it.
    rt::TraceCapture trace;
    SwitchTo("zz");
    EXPECT_TRUE(trace.contains("no layout set \"UI_ZZ\"")) << "a quiet, logged fallback";
    EXPECT_TRUE(UI::OWMenu.isArray());
}

TEST_F(LayoutSwitch, ADifferenceNamingNoCellOfTheSetIsADefectOfTheSet) {
    auto set = UI_EN::Build();
    // A difference gives table, row, cell and new value. The three throwing calls each break one
    // of the first three: an unknown table, row 99 and cell 99.
    EXPECT_THROW(set->Apply({{"OWNowhere", 0, 1, 1}}), std::logic_error);
    EXPECT_THROW(set->Apply({{"OWChoosePlayer", 99, 1, 1}}), std::logic_error);
    EXPECT_THROW(set->Apply({{"OWChoosePlayer", 3, 99, 1}}), std::logic_error);
    // This table is itself one row, so WHOLE_TABLE stands in place of a row index and 7 addresses
    // the cell directly.
    set->Apply({{"OWGameConnection", LayoutDifference::WHOLE_TABLE, 7, 50}});
    EXPECT_EQ(set->Table("OWGameConnection")[7].toInt(), 50) << "a table that is one row";
}

}  // namespace
