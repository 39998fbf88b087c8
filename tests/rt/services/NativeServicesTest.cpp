/*
 * Checks message boxes, network interfaces and URL opening, partly through fakes and partly
 * against the desktop implementations. The installed services are shared by the whole process, so
 * a test that installs a fake replaces it again at its end. Message box answers and xdg-open
 * failures arrive through the main loop, so a test makes its request first, then runs passes and
 * looks at the result.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "rt/MainLoop.h"
#include "rt/MessageBox.h"
#include "rt/NetworkInterfaces.h"
#include "rt/Trace.h"
#include "rt/UrlOpener.h"

namespace {

template <class Fake, class Service>
Fake& installFake() {
    auto fake = std::make_unique<Fake>();
    // The reference is taken before the move, because the pointer is empty afterwards. It stays
    // usable only until another service is installed over the fake.
    auto& kept = *fake;
    Service::install(std::move(fake));
    return kept;
}

rt::NetworkInterface interface(const char* name, bool active, bool loopback = false) {
    rt::NetworkInterface result;
    result.name = result.displayName = name;
    result.active = active;
    result.loopback = loopback;
    return result;
}

}  // namespace

TEST(MessageBoxService, TheFakeAnswersOnTheNextPass) {
    rt::MainLoop::instance().reset();
    auto& fake = installFake<rt::FakeMessageBox, rt::MessageBox>();
    std::vector<int> answers;
    // The fake fixes its answer when show() is called, not when the pass runs: changing nextAnswer
    // to -1 below leaves the first box's 2 alone, so one pass delivers 2 and then -1.
    fake.nextAnswer = 2;
    rt::MessageBox::instance().show({"Rate", "Do you like it?", {"No", "Later", "Yes"}},
                                    [&](int button) { answers.push_back(button); });
    fake.nextAnswer = -1;
    rt::MessageBox::instance().show({"Error", "Cannot share", {}}, [&](int button) { answers.push_back(button); });
    EXPECT_TRUE(answers.empty());
    rt::MainLoop::instance().runPass();
    EXPECT_EQ(answers, (std::vector<int>{2, -1}));
    ASSERT_EQ(fake.shown.size(), 2u);
    EXPECT_EQ(fake.shown[0].buttons[2], "Yes");
    rt::MessageBox::install(nullptr);
}

TEST(MessageBoxService, WithoutAnInstalledBoxEveryRequestAnswersMinusOneOnTheNextPass) {
    rt::MainLoop::instance().reset();
    rt::MessageBox::install(nullptr);
    // Starts at 0, which is neither the expected -1 nor a call's trace, so the first check can
    // tell "not answered yet" from "answered".
    int answer = 0;
    rt::MessageBox::instance().show({"Title", "Message", {"OK"}}, [&](int button) { answer = button; });
    EXPECT_EQ(answer, 0);
    rt::MainLoop::instance().runPass();
    EXPECT_EQ(answer, -1);
}

TEST(NetworkInterfacesService, LoopbackAloneIsOffline) {
    rt::FakeNetworkInterfaces fake;
    struct Case {
        std::vector<rt::NetworkInterface> interfaces;
        bool connected;
    };
    // An interface counts only if it is active and not loopback: an active lo with an inactive
    // eth0 is still offline, while an active wlan0 beside lo is online.
    const Case cases[] = {
        {{}, false},
        {{interface("lo", true, true)}, false},
        {{interface("lo", true, true), interface("eth0", false)}, false},
        {{interface("lo", true, true), interface("wlan0", true)}, true},
    };
    for (const auto& c : cases) {
        fake.interfaces = c.interfaces;
        EXPECT_EQ(fake.isConnected(), c.connected) << c.interfaces.size();
    }
}

TEST(NetworkInterfacesService, TheDesktopListsLoopbackAsSuch) {
    auto interfaces = rt::makeDesktopNetworkInterfaces()->list();
    auto lo = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.name == "lo"; });
    ASSERT_NE(lo, interfaces.end());
    EXPECT_TRUE(lo->loopback);
    EXPECT_TRUE(lo->active);
    EXPECT_GT(lo->mtu, 0);
    auto v4 = std::find_if(lo->addresses.begin(), lo->addresses.end(), [](const auto& a) { return a.ipVersion == "IPV4"; });
    ASSERT_NE(v4, lo->addresses.end());
    EXPECT_EQ(v4->address, "127.0.0.1");
    EXPECT_EQ(v4->prefixLength, 8);
}

TEST(UrlOpenerService, OpensOnlyWebAndMailAddresses) {
    auto& fake = installFake<rt::FakeUrlOpener, rt::UrlOpener>();
    const std::string accepted[] = {"https://example.org/store?id=1", "HTTP://EXAMPLE.ORG", "mailto:a@example.org?subject=Hi"};
    for (const auto& url : accepted) EXPECT_TRUE(rt::openUrl(url)) << url;
    EXPECT_EQ(fake.opened, std::vector<std::string>(std::begin(accepted), std::end(accepted)));

    const std::string refused[] = {"",
                                   "javascript:alert(1)",
                                   "file:///etc/passwd",
                                   "market://details?id=x",
                                   "https://example.org/\nrm -rf",
                                   std::string("https://a\0b", 11),
                                   "https://example.org/" + std::string(rt::kMaxUrlLength, 'a')};
    // Starts after the accepted addresses, so it counts the refusals alone: one trace line for
    // each.
    rt::TraceCapture trace;
    for (const auto& url : refused) EXPECT_FALSE(rt::openUrl(url)) << url;
    EXPECT_EQ(fake.opened.size(), 3u);
    EXPECT_EQ(trace.lines().size(), std::size(refused));
    // One refused address contains a line break, which must not reach the trace as such.
    EXPECT_FALSE(trace.contains("\n"));
    rt::UrlOpener::install(rt::makeDesktopUrlOpener());
}

namespace {

// The desktop opener with a PATH that holds only `folder`, put back afterwards.
class DesktopOpener : public testing::Test {
protected:
    void SetUp() override {
        rt::MainLoop::instance().reset();
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", folder_.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", path_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }
    // An xdg-open in the folder that ends with that status.
    void Install(int status) {
        std::filesystem::create_directories(folder_);
        const auto program = folder_ / "xdg-open";
        // The temporary stream closes at the end of this statement, so the script is complete and
        // no longer open for writing when it is run. It names /bin/sh by its full path and thus
        // doesn't depend on the reduced PATH.
        std::ofstream(program) << "#!/bin/sh\nexit " << status << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("opener-" + std::to_string(::getpid()));
    std::string path_;
};

TEST_F(DesktopOpener, ReportsAMissingOrFailingXdgOpen) {
    struct Case {
        std::optional<int> status;  // none: no xdg-open at all
        bool taken, failed;
    };
    // With status 3 the request is still taken: the program did start, and its failure is known
    // only once it ends.
    const Case cases[] = {{std::nullopt, false, false}, {0, true, false}, {3, true, true}};
    for (const auto& c : cases) {
        std::filesystem::remove_all(folder_);
        if (c.status) Install(*c.status);
        rt::TraceCapture trace;
        bool failed = false;
        EXPECT_EQ(rt::makeDesktopUrlOpener()->open("https://example.org/", [&] { failed = true; }), c.taken);
        // A failure ends the wait early. For status 0 all 300 passes run, about 600 ms, to show
        // that no failure is reported late.
        for (int pass = 0; c.taken && pass < 300 && !failed; ++pass) {
            rt::MainLoop::instance().runPass();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(failed, c.failed) << (c.status ? *c.status : -1);
    }
}

}  // namespace
