#include "engine/ad/OAdController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "game/MainLoopPasses.h"
#include "game/engine/ad/AdListXml.h"
#include "rt/HeadlessHost.h"
#include "rt/MainLoop.h"
#include "rt/Random.h"
#include "rt/System.h"
#include "rt/Trace.h"
#include "rt/picture/PictureSamples.h"
#include "support/AdServer.h"
#include "support/TempRoots.h"

namespace fs = std::filesystem;

namespace {

constexpr int kGameId = 42;

// The picture the server sends for an id: a PNG as wide as the id's number (up to 97 pixels).
std::string served(const std::string& id) {
    const rt::Bytes png = rt::samples::redPng(std::stoi(id) % 97 + 1, 2);
    return {png.begin(), png.end()};
}

class AdListService : public TempRoots {
protected:
    void SetUp() override {
        TempRoots::SetUp();
        for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
            ::unsetenv(proxy);
        }
        rt::MainLoop::instance().reset();
        OAdController::reset();
        rt::Random::seed(7);
    }
    void TearDown() override {
        OAdController::reset();
        TempRoots::TearDown();
    }

    // The built-in list and its pictures in the application directory.
    void shipBuiltIn(const std::vector<TestAdGame>& games, const std::string& lastUpdated = "1700000000000") {
        put(appDir() / "ad/5/list.xml", adListXml(games, lastUpdated));
        for (const auto& game : games) {
            for (const auto& p : game.pictures) put(appDir() / "ad/5" / (p.id + ".jpg"), "built-in " + p.id);
        }
    }
    // The server's list, with every picture it names.
    void serve(const std::vector<TestAdGame>& games, const std::string& lastUpdated = "1700000000001") {
        server.setList(adListXml(games, lastUpdated));
        for (const auto& game : games) {
            for (const auto& p : game.pictures) server.putPicture(p.id, served(p.id));
        }
    }

    // Starts the service and runs the loop until its first update has ended (and, when it swapped, the
    // list has been read again).
    void start(const std::string& language = "en") {
        OAdController::init(kGameId, 5, server.baseUrl(), language);
        awaitUpdate();
    }
    void awaitUpdate() {
        ASSERT_TRUE(pumpUntil([&] {
            return trace.contains("[AD] ERROR: more games not available") || trace.contains("[AD] ERROR: image not loaded") ||
                   listReads() == 2;
        }));
        runPasses(3);
    }
    int listReads() const {
        int reads = 0;
        for (const auto& line : trace.lines()) reads += line.starts_with("[AD] MoreGamesXML updated") ||
                                                         line.starts_with("[AD] ERROR: list not loaded");
        return reads;
    }

    std::set<std::string> filesIn(const fs::path& folder) const {
        std::set<std::string> names;
        if (fs::exists(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        }
        return names;
    }
    // Every file in storage, relative to it.
    std::set<std::string> storageFiles() const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(storageDir())) {
            if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), storageDir()).string());
        }
        return names;
    }
    fs::path cache() const { return storageDir() / "ad/cache"; }
    fs::path fresh() const { return storageDir() / "ad/new"; }
    OAdController& service() const { return *OAdController::instanse(); }

    rt::TraceCapture trace;
    AdServer server;
};

}  // namespace

TEST_F(AdListService, FirstStartReadsTheBuiltInListThenTheCacheHoldsExactlyTheReply) {
    shipBuiltIn({adGame("1"), adGame("2")});
    serve({adGame("2"), adGame("3")});
    start();

    ASSERT_EQ(server.listTargets().size(), 1u);
    EXPECT_EQ(server.listTargets()[0], "/game-server/ad-system/get-ads/42/5/en-en/1700000000000");
    EXPECT_TRUE(trace.contains("[AD] Load list:  app:/ad/5/list.xml"));
    EXPECT_TRUE(trace.contains("[AD] Cache updated"));
    EXPECT_EQ(filesIn(cache()), (std::set<std::string>{"list.xml", "21.jpg", "22.jpg", "31.jpg", "32.jpg"}));
    EXPECT_EQ(contentOf(cache() / "31.jpg"), served("31"));
    EXPECT_TRUE(filesIn(fresh()).empty());
    EXPECT_EQ(service().readFolder().address(), "app-storage:/ad/cache");

    const rt::Value strip = service().getGameListRandom();
    ASSERT_EQ(strip.asArray().size(), 2u);
    std::set<std::string> icons;
    for (const auto& entry : strip.asArray().items) icons.insert(entry["icon"].toString());
    EXPECT_EQ(icons, (std::set<std::string>{"app-storage:/ad/cache/21.jpg", "app-storage:/ad/cache/31.jpg"}));
}

TEST_F(AdListService, ARestartReadsTheCacheAndSendsItsLastUpdated) {
    shipBuiltIn({adGame("1")});
    serve({adGame("2")}, "1700000000005");
    start();
    OAdController::reset();
    trace.clear();

    start();
    EXPECT_TRUE(trace.contains("[AD] Load list:  app-storage:/ad/cache/list.xml"));
    ASSERT_EQ(server.listTargets().size(), 2u);
    EXPECT_EQ(server.listTargets()[1], "/game-server/ad-system/get-ads/42/5/en-en/1700000000005");
}

TEST_F(AdListService, ACacheHoldingOnlyTheListCountsAsEmpty) {
    shipBuiltIn({adGame("1")});
    put(cache() / "list.xml", adListXml({adGame("7")}));
    OAdController::init(kGameId, 5, server.baseUrl(), "en");
    EXPECT_EQ(service().readFolder().address(), "app:/ad/5");
}

TEST_F(AdListService, PresentPicturesMarkedNoUpdateAreKeptWithoutBeingFetched) {
    shipBuiltIn({adGame("1", "10", "0")});
    TestAdGame game = adGame("1", "10", "0");
    game.pictures[1].update = "1";
    serve({game});
    start();

    EXPECT_EQ(server.pictureRequests(), (std::vector<std::string>{"12"}));
    EXPECT_EQ(filesIn(cache()), (std::set<std::string>{"list.xml", "11.jpg", "12.jpg"}));
    EXPECT_EQ(contentOf(cache() / "11.jpg"), "built-in 11");
    EXPECT_EQ(contentOf(cache() / "12.jpg"), served("12"));
}

TEST_F(AdListService, AnUpdateThatFetchesNothingStillRemovesWhatTheNewListDoesNotName) {
    shipBuiltIn({adGame("1"), adGame("2")});
    serve({adGame("1"), adGame("2")});
    start();
    OAdController::reset();
    trace.clear();

    serve({adGame("1", "10", "0")});
    start();
    EXPECT_TRUE(trace.contains("[AD] INFO: nothing to update"));
    EXPECT_EQ(filesIn(cache()), (std::set<std::string>{"list.xml", "11.jpg", "12.jpg"}));
}

TEST_F(AdListService, AMissingPictureEndsTheUpdateWithoutASwap) {
    shipBuiltIn({adGame("1")});
    serve({adGame("2"), adGame("3")});
    server.removePicture("31");
    start();

    EXPECT_TRUE(trace.contains("[AD] ERROR: image not loaded"));
    EXPECT_FALSE(trace.contains("[AD] Cache updated"));
    EXPECT_TRUE(filesIn(cache()).empty());
    EXPECT_EQ(service().readFolder().address(), "app:/ad/5");
    EXPECT_EQ(service().getGameDataRandom()["gameId"].toString(), "91");
}

TEST_F(AdListService, LeftoversOfAFailedUpdateNeverReachTheCache) {
    shipBuiltIn({adGame("1")});
    put(fresh() / "99.jpg", "left over");
    serve({adGame("2")});
    start();
    EXPECT_EQ(filesIn(cache()), (std::set<std::string>{"list.xml", "21.jpg", "22.jpg"}));
}

TEST_F(AdListService, TheLocaleIsTheAdLanguageOrElseTheRuntimes) {
    shipBuiltIn({adGame("1")});
    rt::System::setLanguage("de");
    start("");
    rt::System::setLanguage("");
    ASSERT_FALSE(server.listTargets().empty());
    EXPECT_EQ(server.listTargets()[0], "/game-server/ad-system/get-ads/42/5/de-de/1700000000000");
}

TEST_F(AdListService, OnlyTheFirstEntryOfThisGameIsTakenOut) {
    TestAdGame own = adGame("1");
    own.gameId = std::to_string(kGameId);
    TestAdGame twin = adGame("2");
    twin.gameId = std::to_string(kGameId);
    shipBuiltIn({own, twin});
    OAdController::init(kGameId, 5, server.baseUrl(), "en");
    EXPECT_TRUE(service().getGameListRandom().isNull());  // nothing read yet
    EXPECT_TRUE(service().getGameDataRandom().isNull());
    awaitUpdate();

    EXPECT_TRUE(trace.contains("[AD] INFO: Was found advertising of this game, and it has been deleted"));
    const rt::Value strip = service().getGameListRandom();
    ASSERT_EQ(strip.asArray().size(), 1u);
    EXPECT_EQ(strip[0]["id"].toInt(), 2);
    EXPECT_EQ(service().getMyGameIconURL().toString(), server.baseUrl() + "/game-server/ad-system/get-image?id=11");
}

TEST_F(AdListService, AMissingListLeavesAnEmptyListAndSendsZero) {
    start();
    EXPECT_TRUE(trace.contains("[AD] ERROR: list not loaded"));
    EXPECT_EQ(server.listTargets()[0], "/game-server/ad-system/get-ads/42/5/en-en/0");
    EXPECT_TRUE(service().getGameDataRandom().isNull());
    EXPECT_EQ(service().getGameListRandom().asArray().size(), 0u);
}

// Replies an attacker or a broken server might send: none may write outside "ad/new" and "ad/cache",
// and none may change what it should not.
TEST_F(AdListService, HostileRepliesWriteNothingOutsideTheAdFolders) {
    struct Case {
        const char* name;
        std::string reply;
        bool swaps;
        std::set<std::string> cached;  // with list.xml, when it swaps
    };
    TestAdGame badIds = adGame("2");
    badIds.pictures.push_back({"../x", "icon", "1"});
    badIds.pictures.push_back({"1/2", "icon", "1"});
    badIds.pictures.push_back({"%2e%2e", "screen", "1"});
    badIds.pictures.push_back({"1234567890123456789", "screen", "1"});
    TestAdGame heavy = adGame("2", "1000000000000");
    TestAdGame local = adGame("2");
    local.url = "file:///etc/passwd";
    TestAdGame sneaky = adGame("2");
    sneaky.texts.push_back({"url", "https://evil.example.com/"});
    sneaky.texts.push_back({"ICON", "not a picture"});
    const Case cases[] = {
        {"ids that are no plain numbers", adListXml({badIds}), true, {"21.jpg", "22.jpg"}},
        {"a huge weight", adListXml({heavy}), true, {"21.jpg", "22.jpg"}},
        {"a local link", adListXml({local}), true, {"21.jpg", "22.jpg"}},
        {"a caption typed as a known key", adListXml({sneaky}), true, {"21.jpg", "22.jpg"}},
        {"a last-updated that is no number", adListXml({adGame("2")}, "../../x"), true, {"21.jpg", "22.jpg"}},
        {"not XML", "<html><body>oops", false, {}},
        {"another document", "<html><games><game/></games></html>", false, {}},
        {"no games", adListXml({}), false, {}},
        {"a game without pictures", adListXml({{"5", "95", "10", {}}}), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storageDir() / "ad");
        trace.clear();
        OAdController::reset();
        shipBuiltIn({adGame("1")});
        server.setList(c.reply);
        server.putPicture("21", served("21"));
        server.putPicture("22", served("22"));
        start();

        for (const auto& file : storageFiles()) EXPECT_TRUE(file.starts_with("ad/cache/")) << file;
        EXPECT_TRUE(filesIn(fresh()).empty());
        if (!c.swaps) {
            EXPECT_TRUE(trace.contains("[AD] ERROR: more games not available"));
            EXPECT_TRUE(filesIn(cache()).empty());
            EXPECT_EQ(service().getGameDataRandom()["gameId"].toString(), "91");
            continue;
        }
        std::set<std::string> cached = c.cached;
        cached.insert("list.xml");
        EXPECT_EQ(filesIn(cache()), cached);
        const rt::Value entry = service().getGameDataRandom();
        ASSERT_TRUE(entry.isObject());
        EXPECT_EQ(entry["screen"].toString(), "app-storage:/ad/cache/22.jpg");
        EXPECT_LE(entry["weight"].toNumber(), 1'000'000);
        EXPECT_NE(entry["url"].toString(), "https://evil.example.com/");
        EXPECT_EQ(entry["icon"].toString(), "app-storage:/ad/cache/21.jpg");
    }
    EXPECT_EQ(server.pictureRequests().size(), 10u);  // 21 and 22 for each reply that has games
    for (const auto& target : server.listTargets()) EXPECT_EQ(target.find(".."), std::string::npos) << target;
}

TEST_F(AdListService, UpdatesAgainEveryThirtyMinutes) {
    rt::HeadlessHost host(0, 0);  // its virtual clock drives the timer
    shipBuiltIn({adGame("1")});
    serve({adGame("2")});
    start();
    host.runUntil(OAdController::UPDATE_PERIOD_MS - 1000);
    EXPECT_EQ(server.listTargets().size(), 1u);
    host.runUntil(OAdController::UPDATE_PERIOD_MS + 1);
    ASSERT_TRUE(pumpUntil([&] { return server.listTargets().size() == 2; }));
    EXPECT_EQ(server.listTargets()[1], "/game-server/ad-system/get-ads/42/5/en-en/1700000000001");
}
