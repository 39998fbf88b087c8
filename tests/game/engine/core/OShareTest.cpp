// Sharing on the desktop: the addresses handed to the URL opener (a fake: nothing leaves the machine),
// the global lock of each share, and the failure alerts in the system's language.
#include <regex>

#include "../EngineTest.h"
#include "engine/core/OShare.h"
#include "engine/core/OShareDesktop.h"
#include "engine/core/ShareAddresses.h"
#include "engine/facebook/FacebookPost.h"
#include "engine/interface/ONativeAlert.h"
#include "engine/interface/ONativeAlertAndroid.h"
#include "rt/MainLoop.h"
#include "rt/MessageBox.h"
#include "rt/NetworkInterfaces.h"
#include "rt/System.h"
#include "rt/TimerQueue.h"
#include "rt/Trace.h"
#include "rt/UrlOpener.h"

namespace {

// The link address holds "&amp;", which must become a plain "&" in the text and then be
// percent-encoded in the mail address.
constexpr const char* kEnglishBody =
    "Hi there!<br><br>I just played <a href=\"https://store.example.com/store/apps/details?id=a.b&amp;x=1\">"
    "Vandrel Numbers</a> and I think you will love it. It's a fantastic game from Quillmoor! Get it for your "
    "Android now.";
// What kEnglishBody must turn into: each <br> becomes a CR LF pair, and the link becomes its text
// followed by the address in brackets.
constexpr const char* kPlainBody =
    "Hi there!\r\n\r\nI just played Vandrel Numbers (https://store.example.com/store/apps/details?id=a.b&x=1)"
    " and I think you will love it. It's a fantastic game from Quillmoor! Get it for your Android now.";

std::string percentDecode(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Decodes only where two more characters follow, so "%41" gives "A" while a "%" too near
        // the end is copied as it stands. A "+" stays a plus, so an address that wrote spaces that
        // way would fail the comparisons.
        if (text[i] == '%' && i + 2 < text.size()) {
            result += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

// The value of a query key of an address, decoded.
std::string queryValue(const std::string& url, const std::string& key) {
    std::smatch match;
    if (!std::regex_search(url, match, std::regex("[?&]" + key + "=([^&]*)"))) return "<none>";
    return percentDecode(match[1]);
}

// Puts fakes in place of the URL opener, the message box and the network list, then opens the
// desktop back ends on top of them. Time moves only through RunFor and queued work through main
// loop passes, so each test decides when a lock ends or an alert appears.
class OShareTest : public EngineTest {
protected:
    OShareTest() {
        rt::MainLoop::instance().reset();
        opener_ = install<rt::FakeUrlOpener, rt::UrlOpener>();
        box_ = install<rt::FakeMessageBox, rt::MessageBox>();
        network_ = install<rt::FakeNetworkInterfaces, rt::NetworkInterfaces>();
        // One active interface that is not loopback makes the machine count as online. Without it
        // a Facebook share would end in the no-connection alert.
        network_->interfaces.push_back({.name = "eth0", .active = true});
        ONativeAlert::init<ONativeAlertAndroid>();
        OShare::init<OShareDesktop>();
    }
    ~OShareTest() override {
        // The services are global, so everything replaced in the constructor or changed by a test,
        // the system language included, is put back here for the tests that follow.
        OShare::reset();
        ONativeAlert::reset();
        rt::System::reset();
        rt::UrlOpener::install(rt::makeDesktopUrlOpener());
        rt::MessageBox::install(nullptr);
        rt::NetworkInterfaces::install(rt::makeDesktopNetworkInterfaces());
    }

    template <class Fake, class Service>
    static Fake* install() {
        auto fake = std::make_unique<Fake>();
        // The service takes ownership of the fake. This plain pointer is for looking inside it and
        // is valid only while the fake stays installed.
        Fake* kept = fake.get();
        Service::install(std::move(fake));
        return kept;
    }
    void RunFor(std::int64_t ms) {
        // The clock jumps the whole distance first, then the due timers run once. RunFor(999)
        // followed by RunFor(1) thus tests both sides of a 1000 ms limit.
        clock_->advance(ms);
        rt::TimerQueue::instance().runDue();
    }
    static void Focus(std::string_view type) {
        rt::Event event(type);
        rt::EventDispatcher::broadcast(event);
    }
    static FacebookPost Post() {
        // The description holds an "&" on purpose: unencoded, it would read back from the feed
        // address as "Hey " only.
        FacebookPost post("Check out Vandrel Numbers on the Android", "Hey & hello",
                          "https://store.example.com/x");
        post.setCaption("Vandrel Numbers");
        return post;
    }
    // The message box's title after its answer has come.
    std::string AlertTitle() {
        // Alerts come up by way of the main loop, so nothing can be read before this pass. With
        // several boxes the newest one counts.
        rt::MainLoop::instance().runPass();
        return box_->shown.empty() ? "<none>" : box_->shown.back().title;
    }

    rt::FakeUrlOpener* opener_;
    rt::FakeMessageBox* box_;
    rt::FakeNetworkInterfaces* network_;
};

TEST_F(OShareTest, TheMailAddressDecodesBackToThePlainBody) {
    EXPECT_EQ(ShareAddresses::plainText(kEnglishBody), kPlainBody);
    OShare::shareByEmail("Check out Vandrel Numbers on the Android", kEnglishBody);
    ASSERT_EQ(opener_->opened.size(), 1u);
    const std::string& url = opener_->opened[0];
    EXPECT_EQ(url.rfind("mailto:?subject=", 0), 0u) << url;
    // The body's own link has an "&" too; a count of one proves that it was encoded.
    EXPECT_EQ(std::count(url.begin(), url.end(), '&'), 1) << "only the separator of the two parts";
    EXPECT_EQ(url.find_first_of("\r\n <>\""), std::string::npos) << url;
    EXPECT_EQ(queryValue(url, "subject"), "Check out Vandrel Numbers on the Android");
    EXPECT_EQ(queryValue(url, "body"), kPlainBody);
}

TEST_F(OShareTest, TheMailLockEndsAfter1000msOr200msAfterTheReturn) {
    OShare::shareByEmail("s", "b");
    EXPECT_TRUE(OGlobal::IsLock());
    RunFor(999);
    EXPECT_TRUE(OGlobal::IsLock());
    RunFor(1);
    EXPECT_FALSE(OGlobal::IsLock()) << "the mail program never took the screen";

    OShare::shareByEmail("s", "b");
    RunFor(500);
    Focus(rt::Event::DEACTIVATE);
    // 5500 ms have gone by since the share, well past the 1000 ms limit, and the lock still holds.
    // Leaving the program stops that limit, and only the return starts the 200 ms.
    RunFor(5000);
    EXPECT_TRUE(OGlobal::IsLock()) << "away in the mail program";
    Focus(rt::Event::ACTIVATE);
    RunFor(199);
    EXPECT_TRUE(OGlobal::IsLock());
    RunFor(1);
    EXPECT_FALSE(OGlobal::IsLock());
    // With no share waiting, losing and regaining the focus must not touch the lock; otherwise any
    // switch between programs would block the game for a moment.
    Focus(rt::Event::DEACTIVATE);
    Focus(rt::Event::ACTIVATE);
    RunFor(1000);
    EXPECT_FALSE(OGlobal::IsLock()) << "a later leaving is no share's";
}

TEST_F(OShareTest, TheTweetAndThePostOpenTheWebShareAndLockFor1000ms) {
    OShare::shareByTwitter("Hey! I played & liked it. https://store.example.com/x?id=1");
    EXPECT_TRUE(OGlobal::IsLock());
    // Unlike the mail share, these two are tested with no change of focus: the lock simply ends
    // after its 1000 ms.
    RunFor(1000);
    EXPECT_FALSE(OGlobal::IsLock());
    OShare::shareByFacebook("123", Post());
    EXPECT_TRUE(OGlobal::IsLock());
    RunFor(1000);
    EXPECT_FALSE(OGlobal::IsLock());

    ASSERT_EQ(opener_->opened.size(), 2u);
    const std::string& tweet = opener_->opened[0];
    EXPECT_EQ(tweet.rfind("https://twitter.com/intent/tweet?text=", 0), 0u);
    EXPECT_EQ(queryValue(tweet, "text"), "Hey! I played & liked it. https://store.example.com/x?id=1");
    const std::string& feed = opener_->opened[1];
    EXPECT_EQ(feed.rfind("https://www.facebook.com/dialog/feed?", 0), 0u);
    for (auto [key, value] : {std::pair{"app_id", "123"},
                              {"link", "https://store.example.com/x"},
                              {"name", "Check out Vandrel Numbers on the Android"},
                              {"description", "Hey & hello"},
                              {"caption", "Vandrel Numbers"}})
        EXPECT_EQ(queryValue(feed, key), value) << key;
    EXPECT_TRUE(box_->shown.empty());
}

TEST_F(OShareTest, AnOfflinePostShowsTheNoConnectionAlertInTheSystemsLanguage) {
    // A loopback interface is active but leads nowhere, so it must not count as a connection.
    network_->interfaces = {{.name = "lo", .active = true, .loopback = true}};
    struct Case {
        const char* language;
        const char* title;
    };
    // "uk" stands for a language without texts of its own and falls back to English.
    const Case cases[] = {
        {"en", "Failed to connect to the Internet."}, {"de", "Internet-Verbindung fehlgeschlagen."},
        {"ru", "Не удалось подключиться к сети."},    {"es", "Falló de conexión a internet."},
        {"uk", "Failed to connect to the Internet."},
    };
    for (const auto& c : cases) {
        rt::System::setLanguage(c.language);
        OShare::shareByFacebook("123", Post());
        // The share stops before opening anything, so no lock may be left behind; no timer is run
        // here to end one.
        EXPECT_FALSE(OGlobal::IsLock());
        EXPECT_EQ(AlertTitle(), c.title) << c.language;
    }
    // The boxes pile up over the loop, one for each language, so index 1 is the "de" case.
    EXPECT_EQ(box_->shown[1].message,
              "Bitte überprüfen Sie Internetverbindung und versuchen Sie es später erneut.");
    EXPECT_TRUE(opener_->opened.empty());
}

TEST_F(OShareTest, AnAddressTheDesktopCannotOpenEndsTheLockAndShowsTheSharesAlert) {
    struct Case {
        const char* share;
        const char* title;
    };
    const Case cases[] = {{"mail", "Could not find a mail program."},
                          {"tweet", "Could not find Twitter application."},
                          {"post", "Failed to connect to the Internet."}};
    // The opener can fail in two ways: it refuses at once, or it accepts the address and reports
    // the failure later. Both must end in the same alert and the same lock state.
    for (bool later : {false, true}) {
        opener_->refuses = !later;
        opener_->failsLater = later;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.share) + (later ? ", failing later" : ", refused"));
            rt::TraceCapture trace;
            const std::string share = c.share;
            if (share == "mail") OShare::shareByEmail("s", "b");
            if (share == "tweet") OShare::shareByTwitter("text");
            if (share == "post") OShare::shareByFacebook("123", Post());
            if (later) {
                EXPECT_TRUE(box_->shown.empty()) << "nothing before the opening program has failed";
            }
            // AlertTitle runs the main loop pass that delivers a late failure, so the lock below
            // is looked at after the failure has arrived in both modes.
            EXPECT_EQ(AlertTitle(), c.title);
            EXPECT_EQ(OGlobal::IsLock(), share == "mail") << "the mail lock ends on its own time";
            rt::MainLoop::instance().runPass();  // the box's answer
            // Lets the mail lock run out, so that the next case starts unlocked and its own lock
            // state is what gets checked.
            RunFor(1000);
            // Without this the check for an empty list in the later-failing pass would see the
            // boxes of earlier cases.
            box_->shown.clear();
        }
    }
}

TEST_F(OShareTest, TheNoTwitterAlertFollowsTheSystemsLanguage) {
    opener_->refuses = true;
    // This alert has a Russian text but no German one, so "de" gets English here although the
    // no-connection alert does have a German text.
    for (auto [language, title] : {std::pair{"ru", "Не удалось найти приложение Twitter."},
                                   {"de", "Could not find Twitter application."}}) {
        rt::System::setLanguage(language);
        rt::TraceCapture trace;
        OShare::shareByTwitter("text");
        EXPECT_FALSE(OGlobal::IsLock());
        EXPECT_EQ(AlertTitle(), title) << language;
    }
}

TEST_F(OShareTest, WithoutNativeAlertsAFailureShowsNothing) {
    // The message box fake is still installed, so an empty list shows that a failed share reaches
    // the box only through ONativeAlert and passes quietly without it.
    ONativeAlert::reset();
    network_->interfaces.clear();
    OShare::shareByFacebook("123", Post());
    EXPECT_EQ(AlertTitle(), "<none>");
}

TEST_F(OShareTest, BeforeInitTheBaseOpensTheMailProgramOnly) {
    // Takes away the desktop back end chosen in the constructor, leaving the base behaviour:
    // tweets and posts do nothing, while mail still goes to the URL opener.
    OShare::reset();
    OShare::shareByTwitter("text");
    OShare::shareByFacebook("123", Post());
    EXPECT_TRUE(opener_->opened.empty());
    OShare::shareByEmail("s", "b");
    ASSERT_EQ(opener_->opened.size(), 1u);
    EXPECT_EQ(opener_->opened[0], "mailto:?subject=s&body=b");
}

}  // namespace
