/*
 * Runs OAdController against a test server, with temporary directories in place of the application
 * and storage folders. A start reads the cached list or else the built-in one, sends its time
 * stamp to the server, gathers the new list and pictures in "ad/new" and swaps them into
 * "ad/cache", after which the list is read again. The tests judge the outcome by the files left
 * behind, the requests the server saw and the trace. awaitUpdate recognises the end of an update
 * by trace lines, so old lines must be cleared before a second start in the same test.
 */
#include "engine/ad/OAdController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "game/MainLoopPasses.h"
#include "game/engine/ad/AdListXml.h"
#include "rt/HeadlessHost.h"
#include "rt/MainLoop.h"
#include "rt/Random.h"
#include "rt/System.h"
#include "rt/Trace.h"
#include "rt/picture/PictureSamples.h"
#include "support/AdServer.h"
#include "support/ResidentMemory.h"
#include "support/TempRoots.h"

namespace fs = std::filesystem;

namespace {

// Appears as the first number in the request address, and marks a list entry as this game's own
// when its gameId is equal.
constexpr int kGameId = 42;

std::string text(const rt::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A small PNG that a private chunk pads to `size` bytes: a picture at the byte cap.
std::string paddedPng(std::size_t size) {
    std::string png = text(rt::samples::redPng(2, 2));
    // The 12 bytes are the length, type and checksum fields that surround a chunk's data, four
    // bytes each. The size asked for must be at least that much above the small picture's, or the
    // unsigned subtraction wraps.
    const std::size_t padding = size - png.size() - 12;
    // PNG stores lengths with the most significant byte first.
    std::string chunk = {char(padding >> 24), char(padding >> 16), char(padding >> 8), char(padding)};
    // The small first letter of the type marks the chunk as one that decoders may skip. Its
    // checksum is left as four zero bytes.
    chunk += "prIv" + std::string(padding, 'x') + std::string(4, '\0');
    // 33 is the 8-byte signature plus the 25 bytes of IHDR: length 4, type 4, data 13 and checksum
    // 4.
    return png.insert(33, chunk);  // after the signature and IHDR
}

// A PNG whose header claims that many pixels: a few bytes that would decode to far more.
std::string claimedPng(std::uint32_t width, std::uint32_t height) {
    std::string png = text(rt::samples::redPng(2, 2));
    for (int i = 0; i < 4; ++i) {
        // The width starts at byte 16, after the signature, the chunk length and the type, and the
        // height follows at byte 20. A width of 8191 is written as the bytes 00 00 1F FF. The
        // header's checksum keeps its old value.
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    return png;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Drawn from rt::Random, which SetUp seeds with a fixed number.
    for (auto& byte : bytes) byte = char(rt::Random::random() * 256);
    return bytes;
}

// The picture the server sends for an id: a PNG as wide as the id's number (up to 97 pixels).
std::string served(const std::string& id) {
    // The width makes the source of a file visible in its bytes: id 31 gives 32 pixels and id 21
    // gives 22. Ids that are 97 apart would get the same picture, and an id that is no number
    // makes stoi throw.
    return text(rt::samples::redPng(std::stoi(id) % 97 + 1, 2));
}

// The service, the main loop and the random generator are shared by the whole process, so they are
// put back to a known state before a test begins.
class AdListService : public TempRoots {
protected:
    void SetUp() override {
        TempRoots::SetUp();
        // A proxy set in the environment could take the requests meant for the test server, so
        // both spellings of the variables are removed.
        for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
            ::unsetenv(proxy);
        }
        rt::MainLoop::instance().reset();
        OAdController::reset();
        rt::Random::seed(7);
    }
    void TearDown() override {
        // The service goes first, before the base class winds up the temporary roots that it works
        // in.
        OAdController::reset();
        TempRoots::TearDown();
    }

    // The built-in list and its pictures in the application directory.
    void shipBuiltIn(const std::vector<TestAdGame>& games, const std::string& lastUpdated = "1700000000000") {
        // The 5 in the path matches the second argument that the tests pass to init.
        put(appDir() / "ad/5/list.xml", adListXml(games, lastUpdated));
        for (const auto& game : games) {
            // The contents are plain text naming the id, so a test can tell a built-in copy from a
            // served picture, as in "built-in 11".
            for (const auto& p : game.pictures) put(appDir() / "ad/5" / (p.id + ".jpg"), "built-in " + p.id);
        }
    }
    // A case of a table on its own: no cache, no service, no trace, and the built-in list of game 1.
    void startCaseAfresh() {
        fs::remove_all(storageDir() / "ad");
        OAdController::reset();
        trace.clear();
        shipBuiltIn({adGame("1")});
    }
    // The server's list, with every picture it names.
    void serve(const std::vector<TestAdGame>& games, const std::string& lastUpdated = "1700000000001") {
        // The default stamp is one higher than that of the built-in list, which lets the request
        // addresses show which of the two lists was in use.
        server.setList(adListXml(games, lastUpdated));
        for (const auto& game : games) {
            for (const auto& p : game.pictures) server.putPicture(p.id, served(p.id));
        }
    }

    // Starts the service and runs the loop until its first update has ended (and, when it swapped, the
    // list has been read again).
    void start(const std::string& language = "en") {
        // The service reads from folder 5 of the built-in ads and sends its requests to the test
        // server.
        OAdController::init(kGameId, 5, server.baseUrl(), language);
        awaitUpdate();
    }
    // Runs passes until the update ended, noting the longest pass and the most memory the process
    // held above what it held before.
    void awaitUpdate() {
        const std::size_t before = residentBytes();
        // A failed update leaves one of the two error lines. A successful one leads to a second
        // reading of the list, the first having happened at the start, so two reads also mean the
        // end.
        const auto ended = [&] {
            return trace.contains("[AD] ERROR: more games not available") || trace.contains("[AD] ERROR: image not loaded") ||
                   listReads() == 2;
        };
        // A real-time limit, so an update that never ends fails the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // ended() counts as 0 or 1, so the loop goes on until three passes have found the update
        // over, leaving room for work queued at the very end.
        for (int extra = 3; extra > 0; extra -= ended()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            const auto start = std::chrono::steady_clock::now();
            rt::MainLoop::instance().runPass();
            // Only the pass itself is timed, not the pause below. Both maxima are kept for the
            // whole test, so in a table of cases they cover the cases run so far.
            longestPass = std::max(longestPass, std::chrono::steady_clock::now() - start);
            const std::size_t now = residentBytes();
            // Compared before subtracting because the sizes are unsigned and the process may have
            // shrunk since the start.
            extraMemory = std::max(extraMemory, now > before ? now - before : 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Counts attempts, whether they succeeded or not, because awaitUpdate needs to know that the
    // list was read again and not how that went.
    int listReads() const {
        int reads = 0;
        for (const auto& line : trace.lines()) reads += line.starts_with("[AD] MoreGamesXML updated") ||
                                                         line.starts_with("[AD] ERROR: list not loaded");
        return reads;
    }

    // A folder that does not exist gives the same empty set as an empty one. Subfolders are not
    // entered, but their names would be listed.
    std::set<std::string> filesIn(const fs::path& folder) const {
        std::set<std::string> names;
        if (fs::exists(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        }
        return names;
    }
    // Every file in storage, relative to it.
    std::set<std::string> storageFiles() const {
        // Goes through the whole storage tree, so a file written in an unexpected place shows up
        // by its path, as in "ad/cache/list.xml".
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(storageDir())) {
            if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), storageDir()).string());
        }
        return names;
    }
    fs::path cache() const { return storageDir() / "ad/cache"; }
    fs::path fresh() const { return storageDir() / "ad/new"; }
    // The instance must exist, so this may be called only between init and reset.
    OAdController& service() const { return *OAdController::instanse(); }

    // Bytes of the files under a folder of storage.
    std::uintmax_t bytesUnder(const fs::path& folder) const {
        std::uintmax_t bytes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) bytes += entry.file_size();
        }
        return bytes;
    }

    // Collects the lines on which awaitUpdate and listReads depend; a test that starts the service
    // twice clears it in between.
    rt::TraceCapture trace;
    AdServer server;
    std::chrono::steady_clock::duration longestPass{};
    std::size_t extraMemory = 0;
};

}  // namespace

TEST_F(AdListService, FirstStartReadsTheBuiltInListThenTheCacheHoldsExactlyTheReply) {
    shipBuiltIn({adGame("1"), adGame("2")});
    serve({adGame("2"), adGame("3")});
    start();

    ASSERT_EQ(server.listTargets().size(), 1u);
    // The request carries the stamp of the list in use, here the built-in one ending in 0, and not
    // the 1 that the server's own list bears.
    EXPECT_EQ(server.listTargets()[0], "/game-server/ad-system/get-ads/42/5/en-en/1700000000000");
    EXPECT_TRUE(trace.contains("[AD] Load list:  app:/ad/5/list.xml"));
    EXPECT_TRUE(trace.contains("[AD] Cache updated"));
    // Game 1 was in the built-in list but not in the reply, so its pictures must be gone, while
    // game 2 stays.
    EXPECT_EQ(filesIn(cache()), (std::set<std::string>{"list.xml", "21.jpg", "22.jpg", "31.jpg", "32.jpg"}));
    EXPECT_EQ(contentOf(cache() / "31.jpg"), served("31"));
    EXPECT_TRUE(filesIn(fresh()).empty());
    EXPECT_EQ(service().readFolder().address(), "app-storage:/ad/cache");

    const rt::Value strip = service().getGameListRandom();
    ASSERT_EQ(strip.asArray().size(), 2u);
    // The strip comes in random order, so the icons are compared as a set.
    std::set<std::string> icons;
    for (const auto& entry : strip.asArray().items) icons.insert(entry["icon"].toString());
    EXPECT_EQ(icons, (std::set<std::string>{"app-storage:/ad/cache/21.jpg", "app-storage:/ad/cache/31.jpg"}));
}

TEST_F(AdListService, ARestartReadsTheCacheAndSendsItsLastUpdated) {
    shipBuiltIn({adGame("1")});
    serve({adGame("2")}, "1700000000005");
    start();
    // Drops the running service but leaves the files, which is what a restart finds.
    OAdController::reset();
    trace.clear();

    start();
    EXPECT_TRUE(trace.contains("[AD] Load list:  app-storage:/ad/cache/list.xml"));
    ASSERT_EQ(server.listTargets().size(), 2u);
    // The final 5 can only come from the cached list, since the built-in one ends in 0.
    EXPECT_EQ(server.listTargets()[1], "/game-server/ad-system/get-ads/42/5/en-en/1700000000005");
}

TEST_F(AdListService, ACacheHoldingOnlyTheListCountsAsEmpty) {
    shipBuiltIn({adGame("1")});
    put(cache() / "list.xml", adListXml({adGame("7")}));
    OAdController::init(kGameId, 5, server.baseUrl(), "en");
    // Checked straight after init without running a pass, so no update can have changed the folder
    // yet. A list with no picture beside it is not enough to choose the cache.
    EXPECT_EQ(service().readFolder().address(), "app:/ad/5");
}

TEST_F(AdListService, PresentPicturesMarkedNoUpdateAreKeptWithoutBeingFetched) {
    // The third argument is the update mark of the game's pictures. With "0", a copy that is
    // already held is good enough.
    shipBuiltIn({adGame("1", "10", "0")});
    TestAdGame game = adGame("1", "10", "0");
    // Picture 12 alone is marked for renewal. It is fetched, while 11 is taken over from the
    // built-in folder, as the contents below show.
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

    // Both pictures of game 1 are held and marked "0", so there is nothing to fetch, yet the list
    // has changed. The files of game 2 must go all the same.
    serve({adGame("1", "10", "0")});
    start();
    EXPECT_TRUE(trace.contains("[AD] INFO: nothing to update"));
    EXPECT_EQ(filesIn(cache()), (std::set<std::string>{"list.xml", "11.jpg", "12.jpg"}));
}

TEST_F(AdListService, AMissingPictureEndsTheUpdateWithoutASwap) {
    shipBuiltIn({adGame("1")});
    serve({adGame("2"), adGame("3")});
    // One of four pictures is missing. The whole update is given up, so the cache stays empty
    // instead of holding a mixture.
    server.removePicture("31");
    start();

    EXPECT_TRUE(trace.contains("[AD] ERROR: image not loaded"));
    EXPECT_FALSE(trace.contains("[AD] Cache updated"));
    EXPECT_TRUE(filesIn(cache()).empty());
    EXPECT_EQ(service().readFolder().address(), "app:/ad/5");
    // gameId is a 9 followed by the id in these samples, so "91" shows that the built-in game 1 is
    // still the one in use.
    EXPECT_EQ(service().getGameDataRandom()["gameId"].toString(), "91");
}

TEST_F(AdListService, LeftoversOfAFailedUpdateNeverReachTheCache) {
    shipBuiltIn({adGame("1")});
    // A file in "ad/new" from an earlier run that the new list does not name; it must not be
    // carried along by the swap.
    put(fresh() / "99.jpg", "left over");
    serve({adGame("2")});
    start();
    EXPECT_EQ(filesIn(cache()), (std::set<std::string>{"list.xml", "21.jpg", "22.jpg"}));
}

TEST_F(AdListService, TheLocaleIsTheAdLanguageOrElseTheRuntimes) {
    shipBuiltIn({adGame("1")});
    rt::System::setLanguage("de");
    // The empty language replaces the helper's default "en" and makes the service ask the runtime,
    // so the request says de-de.
    start("");
    // Set back before the assertion, which returns from the test when it fails and would leave the
    // language in place.
    rt::System::setLanguage("");
    ASSERT_FALSE(server.listTargets().empty());
    EXPECT_EQ(server.listTargets()[0], "/game-server/ad-system/get-ads/42/5/de-de/1700000000000");
}

TEST_F(AdListService, OnlyTheFirstEntryOfThisGameIsTakenOut) {
    TestAdGame own = adGame("1");
    own.gameId = std::to_string(kGameId);
    TestAdGame twin = adGame("2");
    // Both entries carry this game's id. The first is removed and the second stays in the strip,
    // which is why one entry with id 2 is expected.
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
    // The removed entry still serves as the source of the icon address: picture 11 belongs to game
    // 1, and the address points to the server instead of a local folder.
    EXPECT_EQ(service().getMyGameIconURL().toString(), server.baseUrl() + "/game-server/ad-system/get-image?id=11");
}

TEST_F(AdListService, AMissingListLeavesAnEmptyListAndSendsZero) {
    // Nothing was shipped and nothing is cached, so the stamp in the request is 0. After the
    // failed read the strip is an empty array, whereas before any read it is null.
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
        // Tells whether the reply is accepted and replaces the cache. With false, the built-in
        // list must stay in use.
        bool swaps;
        std::set<std::string> cached;  // with list.xml, when it swaps
    };
    TestAdGame badIds = adGame("2");
    // Four pictures whose ids are unusable, added to a game that has two good ones. They are left
    // out and the rest of the game survives, so 21 and 22 are cached.
    badIds.pictures.push_back({"../x", "icon", "1"});
    badIds.pictures.push_back({"1/2", "icon", "1"});
    badIds.pictures.push_back({"%2e%2e", "screen", "1"});
    badIds.pictures.push_back({"1234567890123456789", "screen", "1"});
    TestAdGame heavy = adGame("2", "1000000000000");
    TestAdGame local = adGame("2");
    local.url = "file:///etc/passwd";
    TestAdGame sneaky = adGame("2");
    // Both keys are ones the record fills itself. The checks in the loop make sure that the
    // address and the icon are not replaced by these texts.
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
        startCaseAfresh();
        server.setList(c.reply);
        server.putPicture("21", served("21"));
        server.putPicture("22", served("22"));
        start();

        // Looks at the whole storage folder, so a file placed above or beside the cache is found
        // as well as one left in "ad/new".
        for (const auto& file : storageFiles()) EXPECT_TRUE(file.starts_with("ad/cache/")) << file;
        EXPECT_TRUE(filesIn(fresh()).empty());
        if (!c.swaps) {
            EXPECT_TRUE(trace.contains("[AD] ERROR: more games not available"));
            EXPECT_TRUE(filesIn(cache()).empty());
            // The built-in game 1 still answers after a refused reply.
            EXPECT_EQ(service().getGameDataRandom()["gameId"].toString(), "91");
            continue;
        }
        std::set<std::string> cached = c.cached;
        cached.insert("list.xml");
        EXPECT_EQ(filesIn(cache()), cached);
        // The accepted lists hold one game, so the random choice can give only game 2.
        const rt::Value entry = service().getGameDataRandom();
        ASSERT_TRUE(entry.isObject());
        EXPECT_EQ(entry["screen"].toString(), "app-storage:/ad/cache/22.jpg");
        EXPECT_LE(entry["weight"].toNumber(), 1'000'000);
        EXPECT_NE(entry["url"].toString(), "https://evil.example.com/");
        EXPECT_EQ(entry["icon"].toString(), "app-storage:/ad/cache/21.jpg");
    }
    // Five of the nine replies are accepted, with two pictures each. The server's record of
    // requests runs on through the cases.
    EXPECT_EQ(server.pictureRequests().size(), 10u);  // 21 and 22 for each reply that has games
    for (const auto& target : server.listTargets()) EXPECT_EQ(target.find(".."), std::string::npos) << target;
}

TEST_F(AdListService, UpdatesAgainEveryThirtyMinutes) {
    // Created before the service starts, so that the thirty-minute timer runs on this clock and
    // the test need not wait.
    rt::HeadlessHost host(0, 0);  // its virtual clock drives the timer
    shipBuiltIn({adGame("1")});
    serve({adGame("2")});
    start();
    // One second before the half hour there must still be a single request; a millisecond past it
    // the second one is due.
    host.runUntil(29 * 60'000 + 59'000);
    EXPECT_EQ(server.listTargets().size(), 1u);
    host.runUntil(30 * 60'000 + 1);
    // The virtual clock only triggers the request. The exchange with the server takes real time,
    // so the loop is pumped until it has arrived.
    ASSERT_TRUE(pumpUntil([&] { return server.listTargets().size() == 2; }));
    EXPECT_EQ(server.listTargets()[1], "/game-server/ad-system/get-ads/42/5/en-en/1700000000001");
}

TEST_F(AdListService, APictureWhoseHeaderIsNoAllowedPictureIsDroppedAndTheHeldCopyKept) {
    // The pictures are judged by their headers. 8191 x 2048 pixels would take about 64 MiB at four
    // bytes each, while 2049 x 16 is small in area and fails by its width alone. The cut PNG still
    // has its whole header, which ends at byte 33. The JPEG text needs its explicit length of 10
    // because it contains a zero byte.
    const std::pair<const char*, std::string> cases[] = {
        {"random bytes", randomBytes(5000)},
        {"a decoded-size bomb", claimedPng(8191, 2048)},
        {"one side over the bound", claimedPng(2049, 16)},
        {"a cut PNG", served("11").substr(0, 40)},
        {"a JPEG without a frame", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        startCaseAfresh();
        // Marked "0", but no copy of game 2 is held, so its pictures are fetched nevertheless.
        TestAdGame fresh = adGame("2", "10", "0");
        serve({adGame("1"), fresh});
        server.putPicture("11", bytes);
        server.putPicture("21", bytes);
        start();

        EXPECT_TRUE(trace.contains("[AD] Cache updated"));
        EXPECT_EQ(contentOf(cache() / "11.jpg"), "built-in 11");  // the held copy
        // Picture 21 had no earlier copy to fall back on and is simply absent. Unlike a picture
        // the server does not have, one with unusable bytes does not stop the swap.
        EXPECT_EQ(filesIn(cache()), (std::set<std::string>{"list.xml", "11.jpg", "12.jpg", "22.jpg"}));
        EXPECT_LT(longestPass, std::chrono::milliseconds(50));

        // Never kept, so asked for again at the next update although it is marked update="0".
        OAdController::reset();
        trace.clear();
        server.putPicture("21", served("21"));
        // The server's record grows over the cases, so the check is for one request more than
        // before and not for a fixed number.
        const auto asked = std::ranges::count(server.pictureRequests(), "21");
        start();
        EXPECT_EQ(std::ranges::count(server.pictureRequests(), "21"), asked + 1);
        EXPECT_EQ(contentOf(cache() / "21.jpg"), served("21"));
    }
}

TEST_F(AdListService, TheBytesOfAnUpdateStopAtTheirBound) {
    std::vector<TestAdGame> games;
    for (int i = 1; i <= 20; ++i) games.push_back(adGame(std::to_string(i)));
    shipBuiltIn({adGame("1")});
    serve(games);
    // Each picture is as large as a single one may be, so forty of them run into the bound for the
    // whole cache long before the list is done.
    const std::string atTheCap = paddedPng(OAdController::PICTURE_LIMITS.maxBytes);
    for (const auto& game : games) {
        for (const auto& p : game.pictures) server.putPicture(p.id, atTheCap);
    }
    start();

    EXPECT_TRUE(trace.contains("[AD] ERROR: the ad cache would pass 33554432 bytes; no more pictures are fetched"));
    // Reaching the bound stops the fetching but not the update: what has been gathered is still
    // swapped in.
    EXPECT_TRUE(trace.contains("[AD] Cache updated"));
    EXPECT_LE(server.pictureRequests().size(), 8u);
    // Measured over "ad" as a whole, so files left in "ad/new" would count as well.
    EXPECT_LE(bytesUnder(storageDir() / "ad"), OAdController::MAX_CACHE_BYTES);
    EXPECT_LT(longestPass, std::chrono::milliseconds(50));
    // A picture or two in flight (and what the allocator keeps of them), not the whole list.
    EXPECT_LT(extraMemory, (96u << 20) + kFreedMemoryKept);
}

TEST_F(AdListService, ALongListIsCutToItsBound) {
    std::vector<TestAdGame> games;
    for (int i = 1; i <= 200; ++i) games.push_back(adGame(std::to_string(i)));
    shipBuiltIn({adGame("1")});
    serve(games);
    start();

    EXPECT_TRUE(trace.contains("[AD] INFO: the list names 200 games; the first 64 are kept"));
    // Two pictures for each of the 64 games kept, 128 requests in all; the cache holds one file
    // more, the list itself.
    EXPECT_EQ(server.pictureRequests().size(), 2 * AdGameList::kMaxGames);
    EXPECT_EQ(filesIn(cache()).size(), 2 * AdGameList::kMaxGames + 1);
    EXPECT_EQ(service().getGameListRandom().asArray().size(), AdGameList::kMaxGames);
    EXPECT_LT(longestPass, std::chrono::milliseconds(50));
}

// The cache holds an unusable list beside its pictures: the built-in list is read, and the next
// update puts a good list in its place.
TEST_F(AdListService, AnUnusableCachedListGivesWayToTheBuiltInOneAndTheNextSwapRepairsIt) {
    // Each case spoils the list at the given path in its own way, after startCaseAfresh has
    // removed the earlier cache.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a folder", [](const fs::path& list) { put(list / "inside", "x"); }},
        {"a sparse file of 100 GB", [](const fs::path& list) {
             put(list, "");
             // The file has to exist before it can be resized. It takes hardly any disk space
             // where sparse files are supported, but reading it whole would break the memory and
             // time limits checked below.
             fs::resize_file(list, std::uintmax_t(100) << 30);
         }},
        {"random bytes", [](const fs::path& list) { put(list, randomBytes(3000)); }},
        {"an empty file", [](const fs::path& list) { put(list, ""); }},
        {"a list without games", [](const fs::path& list) { put(list, adListXml({})); }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        startCaseAfresh();
        spoil(cache() / "list.xml");
        // A picture beside the list, because a cache holding nothing but a list counts as empty
        // and the spoiled list would not be tried.
        put(cache() / "31.jpg", served("31"));
        // The word is no XML, so this update ends with an error and leaves the spoiled cache as it
        // is for the second half.
        server.setList("down");  // the update fails: the built-in list stays in use
        start();
        EXPECT_TRUE(trace.contains("[AD] Load list:  app:/ad/5/list.xml"));
        EXPECT_EQ(service().getGameDataRandom()["screen"].toString(), "app:/ad/5/12.jpg");
        EXPECT_LT(longestPass, std::chrono::milliseconds(50));
        EXPECT_LT(extraMemory, (64u << 20) + kFreedMemoryKept);

        OAdController::reset();
        trace.clear();
        serve({adGame("2")});
        start();
        EXPECT_TRUE(trace.contains("[AD] Cache updated"));
        // The swap also has to remove the stray picture 31 and, in the first case, a folder
        // standing where list.xml belongs.
        EXPECT_EQ(filesIn(cache()), (std::set<std::string>{"list.xml", "21.jpg", "22.jpg"}));
        // The cached list is the server's reply byte for byte, not a rewritten form of it.
        EXPECT_EQ(contentOf(cache() / "list.xml"), adListXml({adGame("2")}, "1700000000001"));
        EXPECT_EQ(service().getGameDataRandom()["screen"].toString(), "app-storage:/ad/cache/22.jpg");
    }
}

TEST_F(AdListService, EachUnusableReplySaysWhatWasWrong) {
    const std::pair<std::string, const char*> cases[] = {
        {"<html><body>oops", "not an XML document"},
        {"<html><games/></html>", "the root element is html, not an ad list"},
        {adListXml({}), "it names no game"},
        {adListXml({adGame("1"), {"5", "95", "10", {}}}), "game 2 (id 5) has no image"},
    };
    for (const auto& [reply, reason] : cases) {
        SCOPED_TRACE(reason);
        // No reply in this table is accepted, so no cache builds up and resetting the service and
        // the trace is enough between cases.
        OAdController::reset();
        trace.clear();
        shipBuiltIn({adGame("1")});
        server.setList(reply);
        start();
        bool said = false;
        for (const auto& line : trace.lines()) {
            // Prefix and reason must stand in the same line; finding them in two separate lines
            // would not count.
            said |= line.starts_with("[AD] ERROR: the ad service's list is unusable: ") &&
                    line.find(reason) != std::string::npos;
        }
        EXPECT_TRUE(said);
        EXPECT_TRUE(trace.contains("[AD] ERROR: more games not available"));
    }
}
