// A first start: the name entry without Cancel takes the keyboard, turns what is typed into a player's
// name and hands over to the main menu, which greets the new player.
#include <gtest/gtest.h>

#include "MenuScenario.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OInput.h"
#include "engine/utils/SStrings.h"
#include "main/windows/OWEnterName.h"

namespace {

// Drives the name entry on a storage folder without any saved player, so both fixture tests find
// the entry, not the menu, as the first window. One goes through the keyboard to the greeting in
// the menu, the other sets the field directly and presses Accept. The plain test at the end checks
// the name filter alone, with no program started.
class NewPlayer : public MenuScenario {};

TEST_F(NewPlayer, TheFirstNameEntryTakesTheTypedNameAndTheMenuGreetsThePlayer) {
    StartAtFirstWindow();
    auto entry = Current<OWEnterName>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(stack(), (std::vector<int>{UI::miIntro, UI::miMenu}));
    EXPECT_FALSE(entry->iCancel->prVisible()) << "no Cancel at the first entry";
    EXPECT_EQ(entry->iAccept->prX(), OWEnterName::ACCEPT_ALONE_X);
    EXPECT_EQ(entry->prY(), OWEnterName::TOP_ON_STAGE);
    Snapshot("name-entry-first");

    // Backspace takes off the last c and typing it again restores the text, so "AB1C" also proves
    // the key worked: without it the name would be "AB1CC".
    host_->typeText("ab 1-c");
    host_->runFrames(1);
    Key(rt::Keyboard::BACKSPACE);
    host_->typeText("c");
    Key(rt::Keyboard::ESCAPE);
    EXPECT_EQ(Current<OWEnterName>(), entry) << "Escape has no Cancel to press";
    Key(rt::Keyboard::ENTER);
    Settle();

    EXPECT_EQ(UI::iGAME->prPlayerName(), "AB1C");
    EXPECT_TRUE(SaveHolds("AB1C"));
    EXPECT_EQ(UI::iGAME->prLang(), "en");
    EXPECT_EQ(stack(), (std::vector<int>{UI::miIntro, UI::miNullWindow}));
    EXPECT_EQ(UI::OWMenu[0][4].toString(), SStrings::getString("strWelcome") + "   AB1C");
    // The check below wants every closed window freed, and this pointer would keep the entry
    // alive.
    entry.reset();
    ExpectBackAtMenu();
    Snapshot("main-menu");
}

TEST_F(NewPlayer, ANameOfSymbolsOnlyIsRefusedAndEmptiesTheField) {
    StartAtFirstWindow();
    auto entry = Current<OWEnterName>();
    ASSERT_TRUE(entry);
    entry->prName(" @._- ");
    Tap(entry->iAccept);
    Settle();
    EXPECT_EQ(Current<OWEnterName>(), entry);
    EXPECT_EQ(entry->prName(), "");
    EXPECT_EQ(UI::iGAME->prPlayerName(), "");
}

TEST(PlayerName, KeepsOnlyUpperCaseLettersAndDigits) {
    // The two UTF-8 bytes of the ü both go, so "Jürgen" gives "JRGEN" with no stray byte left.
    const std::pair<const char*, const char*> cases[] = {
        {"ab 1-c", "AB1C"}, {"Zoe_99", "ZOE99"}, {"  ", ""}, {"a.b@c", "ABC"}, {"Jürgen", "JRGEN"}};
    for (const auto& [typed, name] : cases) EXPECT_EQ(OWEnterName::PlayerName(typed), name) << typed;
}

}  // namespace
