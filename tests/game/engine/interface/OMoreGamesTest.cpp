/*
 * Drives the more-games window on a headless stage with taps, drags and keys, and checks what it
 * shows, reports and opens. The usual order is shipGames() to put a list and its pictures in the
 * application folder, startService() to have the ad service read it, then open() to build the
 * window and wait for its pictures. Taps come back through AdReports into clicks, and links
 * through a fake opener into urls->opened. Stage, service, texts and main loop are shared by the
 * whole process, so the fixture resets them around the tests.
 */
#include "engine/interface/OMoreGames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/ad/AdReports.h"
#include "engine/ad/OAdController.h"
#include "engine/core/OGlobal.h"
#include "engine/utils/SStrings.h"
#include "game/engine/ad/AdListXml.h"
#include "rt/ArtRegistry.h"
#include "rt/Fonts.h"
#include "rt/HeadlessHost.h"
#include "rt/Keyboard.h"
#include "rt/MainLoop.h"
#include "rt/Random.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Trace.h"
#include "rt/UrlOpener.h"
#include "rt/Xml.h"
#include "rt/picture/PictureSamples.h"
#include "support/AdServer.h"
#include "support/ResidentMemory.h"
#include "support/TempRoots.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBuiltInPictures = ZORBINTH_DATA_DIR "/ad/5";

struct Click {
    std::string gameId;
    // 0 stands for the banner; cells on the strip count from 1 across the pages.
    int position;
    bool operator==(const Click&) const = default;
};

class MoreGamesWindow : public TempRoots {
protected:
    static void SetUpTestSuite() { rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts"); }

    void SetUp() override {
        TempRoots::SetUp();
        rt::MainLoop::instance().reset();
        rt::ArtRegistry::instance().setArtDirectory(ZORBINTH_DATA_DIR "/art");
        SStrings::reset();
        SStrings::AddStrings(*rt::xml::parse("<texts><text id=\"strPlay\">Play</text></texts>"));
        OAdController::reset();
        auto opener = std::make_unique<rt::FakeUrlOpener>();
        urls = opener.get();
        rt::UrlOpener::install(std::move(opener));
        AdReports::install({.clickBannerInMoregames = [this](const std::string& id, int at) { clicks.push_back({id, at}); }});
    }
    void TearDown() override {
        // A test that frees the window itself leaves the pointer set, so Free() has to bear a
        // second call. The window goes before the host whose stage it stands on.
        if (window) window->Free();
        window.reset();
        host.reset();
        OGlobal::prStage(nullptr);
        OAdController::reset();
        // The report handler installed in SetUp captures this fixture, so it must be replaced
        // before the fixture is gone.
        AdReports::install({});
        rt::UrlOpener::install(rt::makeDesktopUrlOpener());
        SStrings::reset();
        TempRoots::TearDown();
    }

    // A built-in list of `count` games, each with a real icon (or those bytes) and banner picture.
    void shipGames(int count, const std::string& icon = {}) {
        std::vector<TestAdGame> games;
        for (int i = 1; i <= count; ++i) {
            const std::string id = std::to_string(i);
            // The second value falls as the id rises: with four games the ids 1 to 4 get 31, 21,
            // 11 and 1.
            TestAdGame game = adGame(id, std::to_string(10 * (count - i) + 1));
            game.url = "https://games.example.com/" + id;
            games.push_back(game);
            fs::create_directories(appDir() / "ad/5");
            if (icon.empty()) {
                // Picture names are the id followed by 1 for the icon and 2 for the banner, so
                // game 3 has 31.jpg and 32.jpg. copy_file throws when the target exists, so a test
                // that ships twice has to empty the folder first.
                fs::copy_file(fs::path(kBuiltInPictures) / "3011.jpg", appDir() / "ad/5" / (id + "1.jpg"));
            } else {
                put(appDir() / "ad/5" / (id + "1.jpg"), icon);
            }
            fs::copy_file(fs::path(kBuiltInPictures) / "3012.jpg", appDir() / "ad/5" / (id + "2.jpg"));
        }
        put(appDir() / "ad/5/list.xml", adListXml(games));
    }
    // The service reads the list; its update fails (the server has none), which changes nothing.
    void startService() {
        OAdController::init(42, 5, server.baseUrl(), "en");
        ASSERT_TRUE(await([] { return !OAdController::instanse()->getGameListRandom().isNull(); }));
    }
    void open(int width, int height) {
        host = std::make_unique<rt::HeadlessHost>(width, height);
        OGlobal::prStage(host->application().stagePointer());
        window = New<OMoreGames>("Vandrel Numbers");
        host->stage().addChild(window);
        ASSERT_TRUE(await([&] { return window->panelShown() && (window->stripFlattened() || window->stripGames().empty()); }));
        host->runFrames(60);
    }
    // Runs frames (and real time, for the pictures decoded on other threads) until `done` holds.
    bool await(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (host) {
                host->runFrames(1);
            } else {
                // Before open() there may be no host to run frames, so the main loop is run
                // directly while the service loads its list.
                rt::MainLoop::instance().runPass();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A point on the strip, in stage pixels, from design units of the strip's first page.
    rt::Point onStrip(double x, double y = 50) const { return window->strip()->parent()->localToGlobal({x, y}); }
    // A dx of 0 presses and releases on one spot, which is a tap. The frames afterwards let the
    // strip settle on a page before its position is read.
    void drag(rt::Point from, double dx) {
        host->mouseDown(from);
        host->mouseMove({from.x + dx / 2, from.y});
        host->mouseMove({from.x + dx, from.y});
        host->mouseUp({from.x + dx, from.y});
        host->runFrames(60);
    }

    AdServer server;
    std::unique_ptr<rt::HeadlessHost> host;
    std::shared_ptr<OMoreGames> window;
    rt::FakeUrlOpener* urls = nullptr;
    std::vector<Click> clicks;
};

}  // namespace

TEST_F(MoreGamesWindow, TheStageShapeChoosesTheArtAndTheScale) {
    struct Case {
        int width, height;
        std::string_view orientation;
        double scale;
    };
    // The expected scale is the smaller of width and height over the art's size, 800 x 600 in
    // landscape and 600 x 800 in portrait. For 600 x 1000 that is min(600 / 600, 1000 / 800) = 1.
    // A square stage takes the portrait form.
    const Case cases[] = {
        {1280, 720, OMoreGames::ASPECT_RATIO_LANDSCAPE, 720.0 / 600},  // 16:9 fits by height
        {1000, 800, OMoreGames::ASPECT_RATIO_LANDSCAPE, 1000.0 / 800},  // 5:4 by width
        {700, 700, OMoreGames::ASPECT_RATIO_PORTRAIT, 700.0 / 800},
        {600, 1000, OMoreGames::ASPECT_RATIO_PORTRAIT, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        open(c.width, c.height);
        EXPECT_EQ(window->orientation(), c.orientation);
        EXPECT_DOUBLE_EQ(window->windowScale(), c.scale);
        EXPECT_TRUE(window->panelShown());  // no list service: nothing to wait for
        window->Free();
    }
}

TEST_F(MoreGamesWindow, FourGamesMakeOnePageWithoutDotsAndFiveMakeTwo) {
    for (int count : {4, 5}) {
        SCOPED_TRACE(count);
        OAdController::reset();
        fs::remove_all(appDir());
        shipGames(count);
        startService();
        open(1280, 800);
        EXPECT_EQ(window->stripGames().size(), static_cast<std::size_t>(count));
        // Four cells make a page, so the fifth game starts a second.
        EXPECT_EQ(window->pages(), count == 4 ? 1 : 2);
        EXPECT_EQ(window->pageDots()->visible(), count == 5);
        EXPECT_EQ(window->pageDots()->numChildren(), window->pages());
        window->Free();
    }
}

TEST_F(MoreGamesWindow, FortyPixelsIsATapAndFortyOneASwipe) {
    shipGames(6);
    startService();
    open(800, 600);  // scale 1: design units are pixels
    drag(onStrip(300), -40);
    EXPECT_EQ(window->currentPage(), 0);
    EXPECT_DOUBLE_EQ(window->strip()->x(), 0);  // snapped back
    // 40 pixels still count as a tap, so the game under the press is reported.
    EXPECT_EQ(clicks.size(), 1u);

    drag(onStrip(300), -41);
    EXPECT_EQ(window->currentPage(), 1);
    EXPECT_DOUBLE_EQ(window->strip()->x(), -OMoreGames::PAGE_WIDTH);
    // Six games at four a page give pages 0 and 1, so a further swipe left has nowhere to go.
    drag(onStrip(300), -200);  // the last page stays the last
    EXPECT_EQ(window->currentPage(), 1);
    drag(onStrip(300), 200);
    drag(onStrip(300), 200);  // the first page stays the first
    EXPECT_EQ(window->currentPage(), 0);
    EXPECT_DOUBLE_EQ(window->strip()->x(), 0);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(MoreGamesWindow, ATapOnTheThirdCellOfTheSecondPageOpensTheSeventhGame) {
    shipGames(8);
    startService();
    open(1280, 800);
    drag(onStrip(300), -100);
    ASSERT_EQ(window->currentPage(), 1);
    drag(onStrip(2 * OMoreGames::CELL_STEP + 50), 0);  // the mask's place of the page's third cell

    // Page two starts at index 4, so its third cell is index 6 and is reported as position 7. The
    // strip's order is random, so the expected game is read from the window and not worked out
    // from its id.
    const rt::Value& seventh = window->stripGames()[6];
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (Click{seventh["gameId"].toString(), 7}));
    EXPECT_EQ(urls->opened, (std::vector<std::string>{seventh["url"].toString()}));
}

TEST_F(MoreGamesWindow, TheBannerOpensItsGameOnlyForATap) {
    shipGames(2);
    startService();
    open(800, 600);
    ASSERT_TRUE(window->bannerGame().isObject());
    const rt::Point middle = {400, 278};  // the banner's middle on the landscape panel at scale 1
    // No move is sent between press and release, so the distance between the two decides. 40 is
    // already too far for the banner, though still a tap on the strip; 0 and 39 count, hence two
    // clicks.
    for (double moved : {40.0, 0.0, 39.0}) {
        host->mouseDown(middle);
        host->mouseUp({middle.x, middle.y + moved});
        host->runFrames(2);
    }
    EXPECT_EQ(clicks, (std::vector<Click>{{window->bannerGame()["gameId"].toString(), 0},
                                          {window->bannerGame()["gameId"].toString(), 0}}));
}

TEST_F(MoreGamesWindow, EntriesWithoutIconsAreDroppedAndTheLinksAreChecked) {
    TestAdGame plain = adGame("1");
    plain.pictures.pop_back();  // an icon only
    plain.url = "file:///etc/passwd";
    TestAdGame bannerOnly = adGame("2");
    bannerOnly.pictures.erase(bannerOnly.pictures.begin());
    put(appDir() / "ad/5/list.xml", adListXml({plain, bannerOnly}));
    fs::copy_file(fs::path(kBuiltInPictures) / "3011.jpg", appDir() / "ad/5/11.jpg");
    startService();
    open(800, 600);
    ASSERT_EQ(window->stripGames().size(), 1u);
    EXPECT_EQ(window->stripGames()[0]["id"].toInt(), 1);
    drag(onStrip(50), 0);
    // The tap is reported as usual, but its file: link does not reach the opener.
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(urls->opened.empty());
}

TEST_F(MoreGamesWindow, PlayCloseAndBackAskToClose) {
    int requests = 0;
    // Each way must call the callback exactly once, and none may quit the application; the window
    // itself is freed by the test.
    for (int way = 0; way < 3; ++way) {
        host = std::make_unique<rt::HeadlessHost>(800, 600);
        OGlobal::prStage(host->application().stagePointer());
        window = New<OMoreGames>("Vandrel Numbers", [&] { ++requests; });
        host->stage().addChild(window);
        host->runFrames(2);
        if (way == 0) host->click({684, 80});  // Play
        if (way == 1) host->click({770, 30});  // the close button
        if (way == 2) {
            host->keyDown(rt::Keyboard::BACK);
            host->keyUp(rt::Keyboard::BACK);
        }
        host->runFrames(2);
        EXPECT_EQ(requests, way + 1);
        EXPECT_FALSE(host->application().quitRequested());
        window->Free();
    }
}

// The host's side: the application is locked while the window shows, and runs again on the frame
// after the window has hidden itself.
TEST_F(MoreGamesWindow, TheApplicationRunsAgainOnTheFrameAfterTheWindowHides) {
    class Root : public OWindow {
    public:
        using OWindow::OWindow;
        int runs = 0;
        void OnEnterFrame(rt::Event& event) override {
            ++runs;
            OWindow::OnEnterFrame(event);
        }
    };
    host = std::make_unique<rt::HeadlessHost>(800, 600);
    OGlobal::prStage(host->application().stagePointer());
    auto root = New<Root>();
    host->stage().addChild(root);
    // A locked root gets no OnEnterFrame call, so runs stays 0 until the window's listener unlocks
    // it.
    root->Lock();
    window = New<OMoreGames>("Vandrel Numbers");
    host->stage().addChild(window);
    bool hosted = true;
    // Runs on the window's own frames: the first one that finds it hidden takes it off the stage,
    // frees it and unlocks the root. The flag keeps that to a single time.
    const auto watch = window->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        if (!hosted || window->prVisible()) return;
        hosted = false;
        // The test's shared pointer keeps the window alive through its removal from inside its own
        // listener.
        host->stage().removeChild(window.get());
        window->Free();
        root->Unlock();
    });
    host->runFrames(5);
    EXPECT_EQ(root->runs, 0);

    host->keyDown(rt::Keyboard::BACK);
    host->runFrames(1);
    EXPECT_FALSE(window->prVisible());
    EXPECT_EQ(window->parent(), nullptr);
    host->runFrames(1);
    // The root was unlocked during the frame before and did not run in it, so this is its first
    // run.
    EXPECT_EQ(root->runs, 1);
    EXPECT_TRUE(root->prActive());
    // The listener refers to locals of this test, while the window lives on until TearDown.
    window->removeEventListener(watch);
    root->Free();
}

TEST_F(MoreGamesWindow, ALongPlayCaptionIsSetSmallerButNeverBelowFourteen) {
    SStrings::AddStrings(*rt::xml::parse(
        "<texts><text id=\"strPlay\">Play this wonderful game again and again, for ever and ever</text></texts>"));
    open(800, 600);
    std::function<std::shared_ptr<rt::DisplayObject>(const rt::DisplayObjectContainer&)> find =
        [&](const rt::DisplayObjectContainer& c) -> std::shared_ptr<rt::DisplayObject> {
        for (const auto& child : c.children()) {
            if (child->name() == "tfPlay") return child;
            if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) {
                if (auto found = find(*inner)) return found;
            }
        }
        return nullptr;
    };
    auto field = std::dynamic_pointer_cast<rt::TextField>(find(*window));
    ASSERT_TRUE(field);
    // 14 is the floor even for a caption this long; the short one below keeps the full 30.
    EXPECT_EQ(field->getTextFormat(0, 1).size, 14);

    SStrings::AddStrings(*rt::xml::parse("<texts><text id=\"strPlay\">Play</text></texts>"));
    window->Free();
    open(800, 600);
    field = std::dynamic_pointer_cast<rt::TextField>(find(*window));
    EXPECT_EQ(field->getTextFormat(0, 1).size, 30);
}

// What a player sees, in both forms, with the built-in list and its pictures.
TEST_F(MoreGamesWindow, SnapshotsOfBothForms) {
    rt::files::setRoots(ZORBINTH_DATA_DIR, storageDir());
    rt::Random::seed(3);  // the same banner and strip order every run
    startService();
    fs::create_directories(ZORBINTH_ARTEFACTS_DIR);
    for (auto [width, height, name] : {std::tuple{1280, 800, "more-games-landscape.png"},
                                       std::tuple{720, 1280, "more-games-portrait.png"}}) {
        open(width, height);
        ASSERT_TRUE(host->writeSnapshot(std::string(ZORBINTH_ARTEFACTS_DIR) + "/" + name));
        if (width > height) {
            drag(onStrip(300), -100);
            ASSERT_TRUE(host->writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/more-games-landscape-second-page.png"));
        }
        window->Free();
    }
}

// Icons that decode large, or too many of them: the window holds a bounded number of decoded bytes,
// and no frame waits for a decode.
TEST_F(MoreGamesWindow, HeavyIconsNeverHoldUpAFrameAndTheirPixelsStayBounded) {
    const auto png = [](int side) {
        const rt::Bytes bytes = rt::samples::redPng(side, side);
        return std::string(bytes.begin(), bytes.end());
    };
    std::string overTheBound = png(16);
    // A PNG keeps its width big-endian in bytes 16 to 19. A width of 16 is 00 00 00 10 in hex, and
    // byte 18 set to 7F makes it 7F10, which is 127 x 256 + 16 = 32528.
    overTheBound[18] = 0x7F;  // the header says 32,528 pixels wide

    struct Case {
        const char* what;
        int games;
        std::string icon;
        std::size_t shown;  // games on the strip
        bool arrive;
    };
    // Held all at once, forty 2048 x 2048 icons at four bytes a pixel would take 40 x 16 = 640
    // MiB. The 200 games of the second case are cut to kMaxGames on the strip.
    const Case cases[] = {
        {"icons at the largest allowed size", 40, png(2048), 40, true},
        {"many ordinary icons", 200, png(256), AdGameList::kMaxGames, true},
        {"icons over the bound", 40, overTheBound, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (window) window->Free();
        OAdController::reset();
        fs::remove_all(appDir());
        shipGames(c.games, c.icon);
        startService();
        rt::TraceCapture trace;
        const std::size_t before = residentBytes();
        host = std::make_unique<rt::HeadlessHost>(1280, 800);
        OGlobal::prStage(host->application().stagePointer());
        window = New<OMoreGames>("Vandrel Numbers");
        host->stage().addChild(window);
        auto longest = std::chrono::steady_clock::duration::zero();
        std::size_t extra = 0;
        const bool settled = await([&] {
            const auto start = std::chrono::steady_clock::now();
            host->runFrames(1);
            longest = std::max(longest, std::chrono::steady_clock::now() - start);
            const std::size_t now = residentBytes();
            // Subtracts no more than now, as memory can also shrink: with 100 before and 90 now
            // this gives 0 and not an unsigned wrap.
            extra = std::max(extra, now - std::min(before, now));
            const auto failed = std::ranges::count_if(trace.lines(), [](const std::string& line) {
                return line.starts_with("[OWMoreGames] ERROR: Ошибка загрузки иконки: app:/ad/5/");
            });
            // Settled once each game's icon has either arrived or been traced as failed.
            return window->iconsArrived() + static_cast<std::size_t>(failed) == c.shown;
        });
        ASSERT_TRUE(settled);
        EXPECT_EQ(window->stripGames().size(), c.shown);
        EXPECT_EQ(window->iconsArrived(), c.arrive ? c.shown : 0);
        // When no icon arrives the panel stays hidden, even though the strip has its games.
        EXPECT_EQ(window->panelShown(), c.arrive);
        EXPECT_LT(longest, std::chrono::milliseconds(50));
        EXPECT_LT(extra, OMoreGames::kMaxHeldPictureBytes + (64u << 20) + kFreedMemoryKept);
    }
}

TEST_F(MoreGamesWindow, WhenNoStripIconArrivesOnlyTheBackgroundAndTheCloseButtonShow) {
    put(appDir() / "ad/5/list.xml", adListXml({adGame("1"), adGame("2")}));  // no pictures shipped
    startService();
    rt::TraceCapture trace;
    host = std::make_unique<rt::HeadlessHost>(800, 600);
    OGlobal::prStage(host->application().stagePointer());
    int requests = 0;
    window = New<OMoreGames>("Vandrel Numbers", [&] { ++requests; });
    host->stage().addChild(window);
    // Waits for the failure of game 2's icon, then runs ten more frames in which a wrongly shown
    // panel would appear.
    ASSERT_TRUE(await([&] { return trace.contains("[OWMoreGames] ERROR: Ошибка загрузки иконки: app:/ad/5/21.jpg"); }));
    host->runFrames(10);
    EXPECT_FALSE(window->panelShown());
    EXPECT_TRUE(trace.contains("[OWMoreGames] ERROR: Ошибка загрузки иконки: icons/256.png"));  // not shipped here
    // The close button has to work without the panel, or the player could not leave the window by
    // pointer.
    host->click({770, 30});
    host->runFrames(2);
    EXPECT_EQ(requests, 1);
}
