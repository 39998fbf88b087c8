/*
 * Runs PictureLoader against files in temporary application and storage folders, and against web
 * addresses served by a hook or a local server. A load only starts the work: its COMPLETE or
 * IO_ERROR event arrives in a later pass of the main loop, so each test has to keep running passes
 * until the answer is in. The HTTP hook and the MainLoop instance are shared by the whole process,
 * and the fixture therefore resets both around each test. Further tests cover replaced and
 * abandoned loads, reduced sizes and how long a pass may take.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "rt/MainLoop.h"
#include "rt/PictureLoader.h"
#include "rt/Trace.h"
#include "rt/picture/PictureSamples.h"
#include "support/LocalHttpServer.h"
#include "support/TempRoots.h"

namespace rt {
namespace {

class PictureLoaderTest : public TempRoots {
protected:
    // The base class goes first because the sample files are written under the folders it
    // provides. With the hook set to null, a test that wants web pictures has to install its own.
    void SetUp() override {
        TempRoots::SetUp();
        samples::writeFile(appDir() / "icons/logo.png", samples::redPng(12, 10));
        samples::writeFile(storageDir() / "ad/7.png", samples::redPng(3, 4));
        samples::writeFile(appDir() / "broken.png", "not a picture");
        PictureLoader::setHttpFetch(nullptr);
        MainLoop::instance().reset();
    }
    // A test's hook may hold references to its local variables, which are gone by now, so it is
    // cleared before anything could call it again.
    void TearDown() override {
        PictureLoader::setHttpFetch(nullptr);
        MainLoop::instance().reset();
        TempRoots::TearDown();
    }

    // Runs the main loop (and real time, for the picture worker) until `done` holds or the time is up.
    static void runUntil(const std::function<bool()>& done, std::chrono::milliseconds time = std::chrono::seconds(2)) {
        const auto deadline = std::chrono::steady_clock::now() + time;
        // The condition is checked before the first pass, so one that already holds runs nothing.
        // Running out of time is not reported here: callers have to check afterwards what they
        // were waiting for.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            MainLoop::instance().runPass();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Loads and runs the main loop until the loader answers; returns the event types it sent.
    std::vector<std::string> loadAndRun(PictureLoader& loader, std::string_view address) {
        // If no answer comes in time this stays empty, and the caller's comparison with the
        // expected event fails.
        std::vector<std::string> events;
        loader.addEventListener(Event::COMPLETE, [&](Event& e) { events.push_back(e.type()); });
        loader.addEventListener(PictureLoader::IO_ERROR, [&](Event& e) { events.push_back(e.type()); });
        loader.load(address);
        // This holds for failures too, and for a hook that answers at once: listeners are never
        // called from within load().
        EXPECT_TRUE(events.empty()) << "nothing arrives inside load()";
        runUntil([&] { return !events.empty(); });
        // Both listeners refer to the local `events`, so they must go before it does. It also lets
        // a test use the same loader for another load without hearing an event twice.
        loader.removeAllEventListeners();
        return events;
    }
};

TEST_F(PictureLoaderTest, LoadsFromTheApplicationAndStorageDirectories) {
    struct Case {
        const char* address;
        int width, height;
    };
    // A bare path and app:/ both lead to the application folder, while app-storage:/ leads to the
    // storage folder.
    for (auto [address, width, height] : {Case{"icons/logo.png", 12, 10}, Case{"app:/icons/logo.png", 12, 10},
                                          Case{"app-storage:/ad/7.png", 3, 4}}) {
        auto loader = std::make_shared<PictureLoader>();
        EXPECT_EQ(loadAndRun(*loader, address), std::vector<std::string>{"complete"}) << address;
        ASSERT_TRUE(loader->bitmapData()) << address;
        EXPECT_EQ(loader->bitmapData()->width(), width);
        EXPECT_EQ(loader->bitmapData()->height(), height);
    }
}

TEST_F(PictureLoaderTest, FailuresArriveAsIoErrors) {
    TraceCapture trace;
    samples::writeFile(storageDir() / "ad/sparse.png", samples::redPng(3, 4));
    // The file grows to 100 GiB without taking up that space on disk. It still begins with the
    // complete 3 by 4 picture, so the picture data is not what makes the load fail.
    std::filesystem::resize_file(storageDir() / "ad/sparse.png", std::uintmax_t(100) << 30);  // never read whole
    // In turn: a missing file, bytes that are no picture, an oversized file, three paths that
    // leave their root or are absolute, and a web address while no hook is set. All of them end in
    // the same event, with the address in the error text.
    for (const char* address : {"icons/missing.png", "broken.png", "app-storage:/ad/sparse.png",
                                "../loader-storage/ad/7.png", "/etc/passwd",
                                "app-storage:/../x.png", "https://example.org/a.png"}) {
        auto loader = std::make_shared<PictureLoader>();
        EXPECT_EQ(loadAndRun(*loader, address), std::vector<std::string>{"ioError"}) << address;
        EXPECT_FALSE(loader->bitmapData());
        EXPECT_NE(loader->errorText().find(address), std::string::npos) << loader->errorText();
    }
}

TEST_F(PictureLoaderTest, WebAddressesGoThroughTheHttpHook) {
    std::vector<std::string> asked;
    PictureLoader::setHttpFetch([&](const std::string& url, PictureLoader::HttpDone done) {
        asked.push_back(url);
        // Bytes mean a fetched picture and nullopt a failed fetch. The hook answers before it
        // returns, yet loadAndRun still expects no event inside load().
        done(url.ends_with("good.png") ? std::optional(samples::redPng(5, 6)) : std::nullopt);
    });
    auto loader = std::make_shared<PictureLoader>();
    EXPECT_EQ(loadAndRun(*loader, "http://127.0.0.1/good.png"), std::vector<std::string>{"complete"});
    EXPECT_EQ(loader->bitmapData()->width(), 5);
    // The same loader goes from a success to a failure, and its second run must report only the
    // second answer.
    EXPECT_EQ(loadAndRun(*loader, "https://127.0.0.1/bad.png"), std::vector<std::string>{"ioError"});
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(PictureLoaderTest, TheDefaultHookFetchesWithTheUrlLoader) {
    LocalHttpServer server([](httplib::Server& routes) {
        routes.Get("/icon.png", [](const httplib::Request&, httplib::Response& response) {
            auto png = samples::redPng(7, 3);
            response.set_content(std::string(png.begin(), png.end()), "image/png");
        });
    });
    // SetUp removed the hook, so the default one has to be put in place explicitly.
    PictureLoader::setHttpFetch(PictureLoader::defaultHttpFetch());
    auto loader = std::make_shared<PictureLoader>();
    bool done = false;
    loader->addEventListener(Event::COMPLETE, [&](Event&) { done = true; });
    loader->load(server.url("/icon.png"));
    // Allows at least a second, 500 passes with 2 ms after each. Only COMPLETE is listened for, so
    // a failed fetch also ends in the assertion below.
    for (int pass = 0; pass < 500 && !done; ++pass) {
        MainLoop::instance().runPass();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(loader->bitmapData()->width(), 7);
}

TEST_F(PictureLoaderTest, ALaterLoadSupersedesAnEarlierOne) {
    auto loader = std::make_shared<PictureLoader>();
    std::vector<int> widths;
    loader->addEventListener(Event::COMPLETE, [&](Event&) { widths.push_back(loader->bitmapData()->width()); });
    loader->load("icons/logo.png");
    // No pass runs between the two loads, so the first cannot have been delivered yet. The widths
    // tell them apart: 12 for the first picture, 3 for the second.
    loader->load("app-storage:/ad/7.png");
    runUntil([&] { return !widths.empty(); });
    EXPECT_EQ(widths, std::vector<int>{3});
}

TEST_F(PictureLoaderTest, ALoaderGoneBeforeItsResultGetsNothing) {
    bool called = false;
    {
        // The test's only reference to the loader ends with this block, while its load is still
        // pending. `called` lives outside the block so that a late event would have somewhere
        // valid to write.
        auto loader = std::make_shared<PictureLoader>();
        loader->addEventListener(Event::COMPLETE, [&](Event&) { called = true; });
        loader->load("icons/logo.png");
    }
    // The condition never holds, so the loop runs for the full 100 ms, giving a stray result time
    // to turn up.
    runUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_FALSE(called);
}

TEST_F(PictureLoaderTest, APictureArrivesReducedToTheSizeAsked) {
    auto loader = std::make_shared<PictureLoader>();
    // Each side is limited on its own: 12 comes down to 6, while 10 is already under 20 and is not
    // enlarged. The proportions are not kept.
    loader->reduceTo(6, 20);
    EXPECT_EQ(loadAndRun(*loader, "icons/logo.png"), std::vector<std::string>{"complete"});
    ASSERT_TRUE(loader->bitmapData());
    EXPECT_EQ(loader->bitmapData()->width(), 6);
    EXPECT_EQ(loader->bitmapData()->height(), 10);
    EXPECT_EQ(loader->bitmapData()->getPixel32(3, 5), 0xFFFF0000u);
}

TEST_F(PictureLoaderTest, ALargePictureDecodesWithoutHoldingUpTheMainLoop) {
    // About 4.2 million pixels, enough for decoding inside a pass to show in the timing.
    samples::writeFile(storageDir() / "ad/large.png", samples::redPng(2048, 2048));
    auto loader = std::make_shared<PictureLoader>();
    bool done = false;
    loader->addEventListener(Event::COMPLETE, [&](Event&) { done = true; });
    loader->load("app-storage:/ad/large.png");
    auto longest = std::chrono::steady_clock::duration::zero();
    // The condition runs a pass of its own in order to time it, and `longest` keeps the slowest of
    // those. The limit of 20 ms below is for a single pass, not for the whole load.
    runUntil([&] {
        const auto start = std::chrono::steady_clock::now();
        MainLoop::instance().runPass();
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        return done;
    });
    ASSERT_TRUE(done);
    EXPECT_EQ(loader->bitmapData()->width(), 2048);
    EXPECT_LT(longest, std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace rt
