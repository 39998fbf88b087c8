// The start: the logo show, the configuration, the main application's construction in its order, the
// first window, the language of the session and a stage that has no size at first.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ShellScenario.h"
#include "main/windows/OWNativeAlert.h"
#include "rt/Clock.h"
#include "rt/Keyboard.h"
#include "support/FaultyFileStorage.h"

namespace {

using Loader = OSAppLoader;

std::string artefact(const std::string& name) { return std::string(ZORBINTH_ARTEFACTS_DIR) + "/" + name; }

// Flattens the y of the pieces in the logo's first two children, group 0 before group 1, so that
// two results can be compared with == to see whether any piece has moved. Both children must be
// display object containers for the cast to yield something to walk.
std::vector<double> pieceHeights(const rt::Sprite& logo) {
    std::vector<double> heights;
    for (int group = 0; group < 2; ++group) {
        auto pieces = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(logo.children()[group]);
        for (const auto& piece : pieces->children()) heights.push_back(piece->y());
    }
    return heights;
}

TEST_F(ShellScenario, ColdStartWalksTheLogoLoadsAndOpensTheFirstNameEntry) {
    system_->languages = {"de-DE"};
    PlugStandIns({UI::miEnterNameFirst, UI::miMenu});
    Start();
    ASSERT_EQ(preloader_->state(), Loader::ST_SHOW_WHITE);
    int fadeFrames = 0;
    // The cap of 100 frames ends a fade that never finishes, so it fails the checks below instead
    // of hanging the test.
    while (preloader_->state() == Loader::ST_SHOW_WHITE && fadeFrames < 100)
        host_->runFrames(1), ++fadeFrames;
    EXPECT_GE(fadeFrames, 31);
    EXPECT_LE(fadeFrames, 32);

    // Read on the frame where the state has just changed, this is the zero point for both timing
    // checks below, the wipe's and the fall's.
    std::int64_t wipeStart = rt::getTimer();
    ASSERT_EQ(preloader_->state(), Loader::ST_LOADING);
    host_->writeSnapshot(artefact("logo-1-white.png"));
    host_->runUntil(wipeStart + 500);
    host_->writeSnapshot(artefact("logo-2-half-wiped.png"));
    while (preloader_->state() == Loader::ST_LOADING) host_->runFrames(1);
    host_->writeSnapshot(artefact("logo-3-colour.png"));
    EXPECT_NEAR(double(rt::getTimer() - wipeStart), 1000, 17) << "the wipe";
    EXPECT_EQ(preloader_->white(), nullptr);
    EXPECT_EQ(preloader_->color()->mask(), nullptr) << "the colour logo shows whole";

    auto resting = pieceHeights(*preloader_->color());
    EXPECT_EQ(resting.size(), 16u + 13u);
    while (pieceHeights(*preloader_->color()) == resting) host_->runFrames(1);
    // Also counted from the start of the wipe, so the first movement has to be seen between 2017
    // and 2051 ms.
    EXPECT_NEAR(double(rt::getTimer() - wipeStart), 2000 + 2 * 17, 17)
        << "the fall starts 2000 ms after the wipe";
    host_->runFrames(12);
    host_->writeSnapshot(artefact("logo-4-falling.png"));
    // The pieces are already falling, yet the main application must not exist.
    EXPECT_EQ(root(), nullptr);

    ASSERT_TRUE(RunUntilApplication());
    EXPECT_EQ(preloader_->color(), nullptr);
    EXPECT_TRUE(OConfiguration::isInit());
    EXPECT_FALSE(SConfig::list_language.empty()) << "the configuration was loaded first";
    // An ASSERT, since the next checks index the log. The first entry still says lang=en and the
    // second lang=de, so the device's de-DE took effect between the two.
    ASSERT_EQ(SpyAnalytics::log.size(), 2u);
    EXPECT_EQ(SpyAnalytics::log[0], "session game lang=en")
        << "analytics start after the registry, before the language";
    EXPECT_EQ(SpyAnalytics::log[1], "loaded platform=5 lang=de counted");
    EXPECT_EQ(OSupportSystem::rateConfiguration().gameName, UI::strGameName);
    EXPECT_EQ(OGlobal::AppName(), "Brackenfold_Zorbinth");

    host_->runFrames(2);
    // With no saved player the menu is the last entry on the stack while the name entry is
    // current; a start with a player has miNullWindow in that place and the menu as the current
    // window.
    EXPECT_EQ(stack(), (std::vector<int>{UI::miIntro, UI::miMenu}));
    EXPECT_EQ(current(), UI::miEnterNameFirst);
    EXPECT_TRUE(Zorbinth::musicStartPlay);
    EXPECT_EQ(Partner::iAdRotator->language(), "de") << "the advert rotator has the session's language";
}

// Until the main application has opened its first window and taken the keys, nothing handles Back:
// the platform's own action closes the program, during the logo as on the device. From then on the
// first press is the window's.
TEST_F(ShellScenario, BackDuringTheLogoIsThePlatformsAndOnTheFirstWindowTheWindowsOwn) {
    for (bool duringLogo : {true, false}) {
        SCOPED_TRACE(duringLogo);
        PlugStandIns({UI::miEnterNameFirst, UI::miMenu});
        if (duringLogo) {
            Start();
            host_->runFrames(40);
            // Guards the premise of this round: once a root is built, the press could go to a
            // window.
            ASSERT_EQ(root(), nullptr);
        } else {
            StartToFirstWindow();
            ASSERT_EQ(current(), UI::miEnterNameFirst);
        }
        host_->keyDown(rt::Keyboard::BACK);
        host_->keyUp(rt::Keyboard::BACK);
        host_->runFrames(2);
        // The flag doubles as the expected answer: quitting is requested in the logo round and not
        // in the window round.
        EXPECT_EQ(host_->application().quitRequested(), duringLogo);
        // Each round needs a fresh fixture, so it is rebuilt by hand. The final SetUp leaves
        // GoogleTest's own TearDown a fixture to take down.
        TearDown();
        SetUp();
    }
}

TEST_F(ShellScenario, AStartWithAPlayerOpensTheMainMenu) {
    // Has to precede the start, which picks its first window by whether the save holds a player.
    SavePlayer("ANNA", "en", "en");
    PlugStandIns({UI::miEnterNameFirst, UI::miMenu});
    StartToFirstWindow();
    EXPECT_EQ(stack(), (std::vector<int>{UI::miIntro, UI::miNullWindow}));
    EXPECT_EQ(current(), UI::miMenu);
    EXPECT_EQ(rating_->started, (std::vector<std::string>{"ANNA/" + UI::iGAME->prUniqueCode()}))
        << "the main menu starts the rating client";
}

TEST_F(ShellScenario, ASaveThatCanNeitherBeReadNorMovedIsLeftAloneAndThePlayerToldOnce) {
    const std::string damaged = "\x0A\x0B\x17OCacheClass\x03x";
    put(saveFile(), damaged);
    OFileSystem::init<FaultyFileStorage>();  // the program's own choice comes later and changes nothing
    // A non-empty reason is what makes the storage refuse renames. The test adds nothing to the
    // unreadable set, so the damaged bytes themselves reach the reader.
    FaultyFileStorage::renameFailure = "Read-only file system";
    PlugStandIns({UI::miEnterNameFirst});
    StartToFirstWindow();
    host_->runFrames(30);
    // The failure is static, so it is cleared before the ASSERT below can leave the test early and
    // carry it into later ones. Renames work again from here, which makes the file checks at the
    // end stricter.
    FaultyFileStorage::reset();
    EXPECT_EQ(current(), UI::miEnterNameFirst) << "the game plays on";
    auto box = OWNativeAlert::Current();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->prRequest().title, "Progress is not saved");
    box->OnPress(nullptr, box->iButtons.at(0));
    host_->runFrames(30);
    EXPECT_FALSE(OWNativeAlert::Current());
    // A named player and a second explicit request give the game a fresh chance to open the box.
    UI::iGAME->prPlayerName("ANNA");
    UI::iGAME->TellWhenNotSaving();
    host_->runFrames(2);
    EXPECT_FALSE(OWNativeAlert::Current()) << "the player is told once";
    // An exact match shows that nothing, the player name set above included, has written over the
    // save.
    EXPECT_EQ(contentOf(saveFile()), damaged);
    EXPECT_FALSE(std::filesystem::exists(storageDir() / "Brackenfold_Zorbinth.bad"));
}

TEST_F(ShellScenario, TheRootNeedsTheEngineProperties) {
    // Storage is set up but the configuration is not, so the error below has to be the
    // configuration's.
    OFileSystem::init<OFileSystemANDROID>();
    try {
        New<Zorbinth>();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Класс OConfiguration не проинициализирован!!!");
    }
    // A constructor that throws must not leave this pointing at an object that was never finished.
    EXPECT_EQ(OApplication::sInstance, nullptr);
}

TEST_F(ShellScenario, AStageWithoutSizeIsWaitedOut) {
    PlugStandIns({UI::miEnterNameFirst, UI::miMenu});
    Start(0, 0);
    ASSERT_TRUE(RunUntilApplication());
    host_->runFrames(5);
    EXPECT_FALSE(root()->iStaged);
    EXPECT_EQ(root()->CurrentWindow(), nullptr);
    host_->stage().resize(1024, 768);
    host_->runFrames(2);
    EXPECT_TRUE(root()->iStaged);
    // Writing 1024.0 keeps the division in floating point and gives 1.28; two integers would give
    // 1.
    EXPECT_DOUBLE_EQ(OGlobal::Scale(), 1024.0 / 800);
    EXPECT_EQ(current(), UI::miEnterNameFirst);
}

// One row is one start. With player false nothing is saved, so the stored fields go unused and
// storedDeviceAfter is not checked.
struct LanguageCase {
    // Becomes the test's name suffix through the lambda below, so it must be unique and hold just
    // letters, digits and underscores.
    const char* name;
    bool player;
    const char* storedDevice;  // "" for none stored
    const char* storedLanguage;
    const char* device;  // first preferred language
    const char* session;
    const char* storedDeviceAfter;
};

class LanguageAtStart : public ShellScenario, public testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageAtStart, FollowsTheDeviceAndThePlayer) {
    const auto& c = GetParam();
    if (c.player) SavePlayer("ANNA", c.storedDevice, c.storedLanguage);
    system_->languages = {c.device};
    PlugStandIns({UI::miEnterNameFirst, UI::miMenu});
    StartToFirstWindow();
    EXPECT_EQ(SConfig::language, c.session);
    if (c.player) {
        // The device's code is stored even when the session does not follow it: for pt-BR, pt is
        // stored while the session stays fr.
        EXPECT_EQ(UI::iGAME->prSysLang(), c.storedDeviceAfter);
        EXPECT_EQ(UI::iGAME->prLang(), c.session)
            << "the switch stores the session's language as the player's";
    }
}

// The rows trace the rule. de-AT shortens to de, equals the stored device and leaves the player's
// fr; ru-RU differs from de and is listed, so ru wins; pt-BR differs but is unlisted, so fr stays.
// A stored de_DE is not the same text as de and counts as a change. With no device stored, es is
// recorded but the session stays en.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageAtStart,
    testing::Values(LanguageCase{"NoPlayerListed", false, "", "", "de-DE", "de", ""},
                    LanguageCase{"NoPlayerUnlisted", false, "", "", "pt-BR", "en", ""},
                    LanguageCase{"DeviceAsStored", true, "de", "fr", "de-AT", "fr", "de"},
                    LanguageCase{"DeviceChangedListed", true, "de", "fr", "ru-RU", "ru", "ru"},
                    LanguageCase{"DeviceChangedUnlisted", true, "de", "fr", "pt-BR", "fr", "pt"},
                    LanguageCase{"OtherFormStoredCountsAsChanged", true, "de_DE", "fr", "de-DE", "de", "de"},
                    LanguageCase{"NewPlayerKeepsEnglish", true, "", "", "es-ES", "en", "es"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
