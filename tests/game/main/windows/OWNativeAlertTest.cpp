// The game's own message box on a headless stage: the buttons it keeps, the answer of a tap and of the
// Back key (which reaches nothing below it), its place above a lock set after it, and boxes waiting
// their turn; then the rate question and the no-connection alert in every shipped language, written
// as alert-<language>-*.png into the artefacts folder.
#include "main/windows/OWNativeAlert.h"

#include <filesystem>

#include "../../UILayoutFixture.h"
#include "engine/core/ORateSystemANDROID.h"
#include "engine/core/OShare.h"
#include "engine/core/OShareDesktop.h"
#include "engine/facebook/FacebookPost.h"
#include "engine/interface/ONativeAlert.h"
#include "engine/interface/ONativeAlertAndroid.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/NetworkInterfaces.h"
#include "rt/Stage.h"
#include "rt/System.h"

namespace {

// Boxes are requested through rt::MessageBox, as the game requests them, and not built directly,
// so each test covers the installed handler as well. The base fixture's host supplies stage, input
// and frames; every answer lands in one vector, whose order and length show who answered and how
// often.
class NativeAlertBox : public UILayoutFixture {
protected:
    void SetUp() override {
        UILayoutFixture::SetUp();
        OpenStage(1280, 800);
        OWNativeAlert::Install();
    }
    void TearDown() override {
        // Undoes the install from SetUp while the host still exists, so the handler does not carry
        // over into later tests.
        rt::MessageBox::install(nullptr);
        UILayoutFixture::TearDown();
    }

    // Shows a box and runs a frame; its answers are collected in `answers`.
    std::shared_ptr<OWNativeAlert> ShowBox(rt::MessageBoxRequest request) {
        // The callback may run many frames later, during a tap or key press, so it writes to the
        // fixture's member and not to a local of this function.
        rt::MessageBox::instance().show(std::move(request), [this](int button) { answers.push_back(button); });
        host->runFrames(1);
        return OWNativeAlert::Current();
    }
    // Bounds are taken in stage coordinates because the host's mouse works on the stage; the press
    // and release both hit the control's centre.
    void Tap(const std::shared_ptr<rt::DisplayObject>& control) {
        const rt::Rectangle box = control->getBounds(&host->stage());
        host->mouseDown({box.x + box.width / 2, box.y + box.height / 2});
        host->mouseUp({box.x + box.width / 2, box.y + box.height / 2});
        host->runFrames(6);  // the press, then the fade out
    }

    std::vector<int> answers;
};

TEST_F(NativeAlertBox, ItKeepsOneToThreeButtonsAndATapAnswersWithTheButtonsIndex) {
    struct Case {
        std::vector<std::string> buttons;
        std::size_t kept;
        std::size_t tapped;
    };
    // Each row gives the labels, the number of buttons kept and the index tapped. An empty list
    // still yields one button, and four labels are cut to three, so tapping index 1 there answers
    // 1.
    const Case cases[] = {{{}, 1, 0}, {{"OK"}, 1, 0}, {{"No", "Rate", "Later"}, 3, 2}, {{"a", "b", "c", "d"}, 3, 1}};
    for (const auto& c : cases) {
        answers.clear();
        auto box = ShowBox({"Title", "A message long enough to wrap onto a second line of the box.", c.buttons});
        ASSERT_TRUE(box);
        ASSERT_EQ(box->iButtons.size(), c.kept);
        EXPECT_TRUE(answers.empty());
        Tap(box->iButtons[c.tapped]);
        EXPECT_EQ(answers, std::vector<int>{int(c.tapped)});
        EXPECT_FALSE(OWNativeAlert::Current());
        // The test's own shared pointer keeps the box readable after it has left the stage.
        EXPECT_EQ(box->parent(), nullptr) << "freed once it has faded out";
    }
}

TEST_F(NativeAlertBox, BackAnswersTheRequestsBackButtonAndReachesNothingBelow) {
    int heardBelow = 0;
    host->stage().addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event&) { ++heardBelow; });
    // The fourth request field is the answer Back gives: 2 is the index of "Later", while -1
    // matches no button and must come back unchanged.
    for (int backButton : {-1, 2}) {
        answers.clear();
        ShowBox({"Rate?", "Message", {"No", "Rate", "Later"}, backButton});
        rt::KeyboardEvent back(rt::KeyboardEvent::KEY_DOWN, rt::Keyboard::BACK);
        host->stage().dispatchEvent(back);
        EXPECT_TRUE(back.isDefaultPrevented());
        host->runFrames(6);
        EXPECT_EQ(answers, std::vector<int>{backButton});
    }
    EXPECT_EQ(heardBelow, 0);
    // A fresh event is needed, as those sent in the loop already had their default prevented.
    rt::KeyboardEvent back(rt::KeyboardEvent::KEY_DOWN, rt::Keyboard::BACK);
    host->stage().dispatchEvent(back);
    EXPECT_EQ(heardBelow, 1) << "without a box the key goes on as before";
}

TEST_F(NativeAlertBox, ItStaysAboveALockSetLaterAndTakesTheTapThroughIt) {
    auto box = ShowBox({"Title", "Message", {"OK"}});
    OGlobal::Lock(true);
    host->runFrames(1);
    // The last child of the stage is drawn on top, so the box must hold that place again one frame
    // after the lock was added.
    EXPECT_EQ(host->stage().getChildAt(host->stage().numChildren() - 1)->name(), "nativeAlert");
    Tap(box->iButtons[0]);
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_TRUE(OGlobal::IsLock()) << "the lock is its setter's to end";
    // The lock is static state and would outlast this test.
    OGlobal::Unlock();
}

TEST_F(NativeAlertBox, ABoxAskedForWhileOneShowsWaitsItsTurn) {
    auto first = ShowBox({"First", "Message", {"OK"}});
    // Adding 10 tells the two boxes' answers apart: button 1 of the second box is recorded as 11,
    // so {0, 11} proves both the order and the source.
    rt::MessageBox::instance().show({"Second", "Message", {"OK", "Cancel"}},
                                    [this](int button) { answers.push_back(10 + button); });
    host->runFrames(1);
    EXPECT_EQ(OWNativeAlert::Current(), first);
    Tap(first->iButtons[0]);
    // No new request is made here; the frames run inside Tap are enough for the first box to go
    // and the waiting one to appear.
    auto second = OWNativeAlert::Current();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    Tap(second->iButtons[1]);
    EXPECT_EQ(answers, (std::vector<int>{0, 11}));
}

// The rate question and the no-connection alert as a player of each language sees them: the texts
// follow the device language, the skin the language's layout set.
class NativeAlertSnapshot : public NativeAlertBox, public testing::WithParamInterface<ShippedLanguage> {
protected:
    void SetUp() override {
        NativeAlertBox::SetUp();
        SwitchToOnly(GetParam());
        rt::System::setLanguage(GetParam().id);
    }
    void TearDown() override {
        rt::System::reset();
        NativeAlertBox::TearDown();
    }
    void Snapshot(const std::string& name) {
        host->runFrames(3);
        ASSERT_TRUE(OWNativeAlert::Current()) << name;
        std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
        ASSERT_TRUE(host->writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/alert-" + std::string(GetParam().id) + "-" +
                                        name + ".png"));
        // Boxes wait their turn, so this one must be closed and faded out before the next snapshot
        // can show its own.
        OWNativeAlert::Current()->Close(0);
        host->runFrames(6);
    }
};

TEST_P(NativeAlertSnapshot, RateQuestionAndNoConnection) {
    ORateSystemANDROID rate("com.example.zorbinth", UI::strGameName);
    rate.showDialog(nullptr);
    Snapshot("rate-question");

    // The fake network, the alert and the share service must all be in place before the share
    // call, which then raises the no-connection box instead of posting.
    auto network = std::make_unique<rt::FakeNetworkInterfaces>();  // no interface: offline
    rt::NetworkInterfaces::install(std::move(network));
    ONativeAlert::init<ONativeAlertAndroid>();
    OShare::init<OShareDesktop>();
    OShare::shareByFacebook("000", FacebookPost("name", "description", "https://example.org/"));
    Snapshot("no-connection");
    // These are static services, so they are reset and the desktop interfaces put back for
    // whatever runs next.
    OShare::reset();
    ONativeAlert::reset();
    rt::NetworkInterfaces::install(rt::makeDesktopNetworkInterfaces());
}

INSTANTIATE_TEST_SUITE_P(Languages, NativeAlertSnapshot, testing::ValuesIn(SHIPPED_LANGUAGES), LanguageName);

}  // namespace
