/*
 * Drives NativeAlert and the ONativeAlert facade against a fake message box that records what it
 * was shown and gives a prepared answer. Answers arrive through the main loop, so the tests set
 * nextAnswer, show the alert, run one pass and then look at the dispatched indices or the callback
 * count. The loop, the installed box, the system source and the facade are shared by the whole
 * process, so the fixture resets them around each test.
 */
#include "com/quillmoor/extension/NativeAlert.h"

#include <gtest/gtest.h>

#include "../../../MainLoopPasses.h"
#include "com/quillmoor/extension/NativeAlertEvent.h"
#include "engine/interface/ONativeAlert.h"
#include "engine/interface/ONativeAlertAndroid.h"
#include "rt/MessageBox.h"
#include "rt/System.h"

namespace {

class NativeAlertTest : public testing::Test {
protected:
    // The box is handed over to rt::MessageBox, and box_ stays behind as a plain pointer to it,
    // usable until the destructor installs nullptr.
    NativeAlertTest() {
        rt::MainLoop::instance().reset();
        auto box = std::make_unique<rt::FakeMessageBox>();
        box_ = box.get();
        rt::MessageBox::install(std::move(box));
    }
    ~NativeAlertTest() override {
        ONativeAlert::reset();
        rt::System::reset();
        rt::MessageBox::install(nullptr);
    }

    void useOs(const char* name) {
        auto source = std::make_unique<rt::FakeSystemSource>();
        source->os = name;
        rt::System::install(std::move(source));
    }

    // The indices the alert dispatches.
    static std::vector<std::string>& listen(NativeAlert& alert, std::vector<std::string>& indices) {
        // The listener holds a reference to the vector, which must therefore outlive the last pass
        // that may dispatch to this alert.
        alert.addEventListener(NativeAlertEvent::CLOSE, [&indices](rt::Event& event) {
            indices.push_back(static_cast<NativeAlertEvent&>(event).index);
        });
        return indices;
    }

    rt::FakeMessageBox* box_;
};

TEST_F(NativeAlertTest, TheBoxAnswersWithThePressedButtonsIndex) {
    struct Case {
        const char* os;
        int button;
        const char* index;
    };
    // The answer is passed on as text, and -1 is reported as "0", the same index as the first
    // button.
    const Case cases[] = {
        {"Linux 6.1", 0, "0"}, {"Linux 6.1", 2, "2"}, {"Linux 6.1", -1, "0"}, {"Windows 11", 0, "0"},
        {"Windows 11", 2, "2"},
    };
    for (const auto& c : cases) {
        useOs(c.os);
        NativeAlert alert;
        std::vector<std::string> indices;
        listen(alert, indices);
        // Set before the alert is shown, so the answer is ready whether the box reads it at the
        // call or in the pass.
        box_->nextAnswer = c.button;
        alert.showAlert("Rate", "Do you like it?", "Close", "Later,Rate");
        EXPECT_TRUE(indices.empty()) << "the answer comes after the call";
        runPasses(1);
        EXPECT_EQ(indices, std::vector<std::string>{c.index}) << c.os << " " << c.button;
    }
    // The close label comes first and the comma-separated labels follow, so index "2" in the table
    // stands for "Rate".
    EXPECT_EQ(box_->shown.back().buttons, (std::vector<std::string>{"Close", "Later", "Rate"}));
}

TEST_F(NativeAlertTest, EmptyTextsKeepWhatTheBoxShowedBefore) {
    NativeAlert alert;
    alert.showAlert("Title", "First message");
    runPasses(1);
    // Empty title and message fall back to the previous ones, while the buttons are again the
    // single default "OK".
    alert.showAlert("", "");
    ASSERT_EQ(box_->shown.size(), 2u);
    EXPECT_EQ(box_->shown[1].title, "Title");
    EXPECT_EQ(box_->shown[1].message, "First message");
    EXPECT_EQ(box_->shown[1].buttons, std::vector<std::string>{"OK"});
}

TEST_F(NativeAlertTest, TwoWaitingBoxesBothEndWithTheFirstAnswer) {
    NativeAlert first, second;
    std::vector<std::string> firstIndices, secondIndices;
    listen(first, firstIndices);
    listen(second, secondIndices);
    // The two answers differ on purpose: both alerts end up with "1", which shows that the second
    // box's own 0 is not what its listener receives.
    box_->nextAnswer = 1;
    first.showAlert("A", "a", "OK", "More");
    box_->nextAnswer = 0;
    second.showAlert("B", "b");
    runPasses(1);
    EXPECT_EQ(firstIndices, std::vector<std::string>{"1"});
    EXPECT_EQ(secondIndices, std::vector<std::string>{"1"});
}

TEST_F(NativeAlertTest, TheFacadeShowsNothingUntilInitThenCallsBackForAnyAnswer) {
    int calls = 0;
    EXPECT_FALSE(ONativeAlert::isSupported());
    ONativeAlert::showAlertOK("Title", "Message", [&] { ++calls; });
    runPasses(1);
    // The callback must not have run either; the final count of 2 comes from the two calls after
    // init alone.
    EXPECT_TRUE(box_->shown.empty());

    useOs("Linux 6.1");
    ONativeAlert::init<ONativeAlertAndroid>();
    EXPECT_TRUE(ONativeAlert::isSupported());
    for (int answer : {0, -1}) {
        box_->nextAnswer = answer;
        ONativeAlert::showAlertOK("Title", "Message", [&] { ++calls; });
        runPasses(1);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(box_->shown.back().buttons, std::vector<std::string>{"OK"});
}

TEST_F(NativeAlertTest, SupportFollowsTheOperatingSystemsName) {
    // Naming std::pair in the first element fixes the type for the bare braces after it. Support
    // goes by the name, so "iPhone OS" counts and "Mac OS 14" does not.
    for (auto [os, supported] : {std::pair{"Linux 6.1", true}, {"Windows 11", true}, {"iPhone OS", true},
                                 {"Mac OS 14", false}}) {
        useOs(os);
        EXPECT_EQ(NativeAlert::isSupported(), supported) << os;
    }
}

}  // namespace
