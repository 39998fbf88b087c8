/*
 * Runs URLLoader against a local HTTP server and against files in temporary roots, and compares
 * the events it sends and the data it leaves. A test attaches its listeners, calls load() and then
 * pumps the main loop until a final event arrives, because nothing is reported inside load()
 * itself. Recorder turns the events into short strings, so that a whole sequence can be compared
 * at once. The server's routes supply the awkward answers: errors, delays, oversized bodies and
 * redirects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/TempRoots.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/Json.h"
#include "rt/MainLoop.h"
#include "rt/PercentEncoding.h"
#include "rt/ProgressEvent.h"
#include "rt/Trace.h"
#include "rt/URLLoader.h"
#include "support/LocalHttpServer.h"

using namespace std::chrono_literals;
using rt::URLLoader;
using rt::URLRequest;

namespace {

// What one loader told its listeners, in order.
struct Recorder {
    // The listeners capture this, so a Recorder must stay at its address and be alive whenever its
    // loader dispatches.
    explicit Recorder(URLLoader& loader) {
        loader.addEventListener(rt::ProgressEvent::PROGRESS, [this](rt::Event& e) {
            // The number of progress events depends on how the body arrives, so a run of them is
            // stored as one entry.
            if (events.empty() || events.back() != "progress") events.push_back("progress");
            lastProgress = e.as<rt::ProgressEvent>()->bytesLoaded();
        });
        loader.addEventListener(rt::HTTPStatusEvent::HTTP_STATUS, [this](rt::Event& e) {
            events.push_back("httpStatus " + std::to_string(e.as<rt::HTTPStatusEvent>()->status()));
        });
        loader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) {
            events.push_back("complete");
            finished = true;
        });
        loader.addEventListener(rt::IOErrorEvent::IO_ERROR, [this](rt::Event& e) {
            const auto& error = *e.as<rt::IOErrorEvent>();
            events.push_back("ioError " + std::to_string(error.status()));
            errorText = error.text();
            // An error ends a load just as completion does, so a wait on finished returns either
            // way and the test then looks at which one came.
            finished = true;
        });
    }

    std::vector<std::string> events;
    std::uint64_t lastProgress = 0;
    std::string errorText;
    bool finished = false;
};

// Drives the loop from the test's own thread, sleeping 1 ms between passes so that the network can
// advance. The condition is tested before a pass, so one that already holds runs none. A failed
// ASSERT_TRUE returns from this helper only; the calling test carries on with its own checks.
template <class Done>
void pumpUntil(Done done, std::chrono::milliseconds limit = 5000ms) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        rt::MainLoop::instance().runPass();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(done()) << "timed out";
}

// Yields a marker instead of calling asString() on data that is not a string, so a failed load
// shows up as a plain mismatch.
std::string text(const URLLoader& loader) { return loader.data().isString() ? loader.data().asString() : "<none>"; }

class Http : public ::testing::Test {
protected:
    void SetUp() override {
        // A proxy named in the environment could otherwise be picked up for the requests meant for
        // the local server.
        for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
            ::unsetenv(proxy);
        }
        rt::MainLoop::instance().reset();
    }

    // What the echo route saw; declared before the server, which outlives none of its routes' state.
    std::mutex seenMutex;
    // Written by the echo handler on a server thread and read by the test, so both sides hold
    // seenMutex.
    std::string seenContentType, seenGameHeader;

    // The handlers capture the fixture, and some use server itself. That works during its
    // construction because they run only once a request comes in.
    LocalHttpServer server{[this](httplib::Server& routes) {
        routes.Get("/hello", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
        // The explicit length is needed because the first byte is zero; without it the body would
        // be empty.
        routes.Get("/bytes", [](const auto&, auto& res) { res.set_content(std::string("\0\1\2\xFF", 4), "application/octet-stream"); });
        // A UTF-8 byte order mark comes before the root element, and the text loader is expected
        // to drop it.
        routes.Get("/bom", [](const auto&, auto& res) { res.set_content("\xEF\xBB\xBF<root/>", "text/xml"); });
        routes.Post("/echo", [this](const auto& req, auto& res) {
            std::lock_guard lock(seenMutex);
            seenContentType = req.get_header_value("Content-Type");
            seenGameHeader = req.get_header_value("X-Game");
            res.set_content(req.body, "application/json");
        });
        routes.Get("/fail", [](const auto&, auto& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        routes.Get("/hang", [this](const auto&, auto& res) {
            // Ten seconds is longer than the 5 s limit of pumpUntil, so only the loader's own
            // time-out can end this load in time.
            server.pause(10s);
            res.set_content("late", "text/plain");
        });
        routes.Get("/slow", [this](const auto& req, auto& res) {
            server.pause(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
            res.set_content("slow", "text/plain");
        });
        routes.Get("/big", [](const auto&, auto& res) { res.set_content(std::string(64 * 1024, 'b'), "text/plain"); });
        // A chunked answer announces no length, so its size is known only by counting what
        // arrives. The provider writes 4096 bytes at offsets 0 to 61440, sixteen chunks or 65536
        // bytes in total, and then ends the body.
        routes.Get("/big-chunked", [](const auto&, auto& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                std::string chunk(4096, 'c');
                if (offset < 64 * 1024) sink.write(chunk.data(), chunk.size()); else sink.done();
                return true;
            });
        });
        routes.Get(R"(/redirect/(\d+))", [](const auto& req, auto& res) {
            // The number in the path is the count of redirects still to come: /redirect/3 leads to
            // 2, 1 and 0, three redirects before "arrived".
            int left = std::stoi(req.matches[1].str());
            if (left == 0) {
                res.set_content("arrived", "text/plain");
            } else {
                res.set_redirect("/redirect/" + std::to_string(left - 1));
            }
        });
        routes.Get("/to-file", [](const auto&, auto& res) { res.set_redirect("file:///etc/passwd"); });
    }};

    URLRequest get(std::string_view path) const { return URLRequest(server.url(path)); }
};

}  // namespace

TEST_F(Http, GetsTextAndBytes) {
    URLLoader textLoader, byteLoader, bomLoader;
    Recorder textEvents(textLoader), byteEvents(byteLoader), bomEvents(bomLoader);
    byteLoader.dataFormat = rt::URLLoaderDataFormat::BINARY;
    textLoader.load(get("/hello"));
    byteLoader.load(get("/bytes"));
    bomLoader.load(get("/bom"));
    // The three loads are in flight together, and one loop serves them until the last has
    // finished.
    pumpUntil([&] { return textEvents.finished && byteEvents.finished && bomEvents.finished; });

    // The status is reported after the progress and just before completion.
    EXPECT_EQ(textEvents.events, (std::vector<std::string>{"progress", "httpStatus 200", "complete"}));
    EXPECT_EQ(textEvents.lastProgress, 5u);
    EXPECT_EQ(text(textLoader), "hello");
    EXPECT_EQ(textLoader.bytesLoaded(), 5u);
    // The binary format keeps the zero byte and 255 as they were sent.
    EXPECT_EQ(byteLoader.data().asBytes(), (rt::Bytes{0, 1, 2, 255}));
    EXPECT_EQ(text(bomLoader), "<root/>");
}

TEST_F(Http, PostsAJsonBody) {
    URLLoader loader;
    Recorder events(loader);
    URLRequest request = get("/echo");
    request.method = rt::URLRequestMethod::POST;
    request.contentType = "application/json";
    request.requestHeaders.push_back({"X-Game", "5"});
    // The echo returns the body untouched, so the comparison below also pins the member order:
    // gameId, playerName, test.
    request.data = *rt::json::write(rt::Value::object({{"gameId", 5}, {"playerName", "BOB"}, {"test", true}}));
    loader.load(request);
    pumpUntil([&] { return events.finished; });

    EXPECT_EQ(text(loader), R"({"gameId":5,"playerName":"BOB","test":true})");
    // The handler has answered by now, but its writes are still read under the same lock it used.
    std::lock_guard lock(seenMutex);
    EXPECT_EQ(seenContentType, "application/json");
    EXPECT_EQ(seenGameHeader, "5");
}

TEST_F(Http, ReportsAServerErrorWithItsStatus) {
    URLLoader loader;
    Recorder events(loader);
    rt::TraceCapture trace;
    loader.load(get("/fail"));
    pumpUntil([&] { return events.finished; });

    EXPECT_EQ(events.events.back(), "ioError 500");
    // Looks for the status anywhere in the list, because progress for the "oops" body may be
    // recorded too.
    EXPECT_NE(std::find(events.events.begin(), events.events.end(), "httpStatus 500"), events.events.end());
    // The body of a failed answer is not handed over as data.
    EXPECT_TRUE(loader.data().isUndefined());
    EXPECT_TRUE(trace.contains("[URLLoader] " + server.url("/fail") + ": HTTP status 500"));
}

TEST_F(Http, GivesUpAfterTheTotalTimeOut) {
    URLLoader loader;
    Recorder events(loader);
    // The route stays silent for far longer than 200 ms, so no status is ever received and the
    // error carries 0.
    loader.limits.totalTimeoutMs = 200;
    auto start = std::chrono::steady_clock::now();
    loader.load(get("/hang"));
    pumpUntil([&] { return events.finished; });

    EXPECT_EQ(events.events, (std::vector<std::string>{"ioError 0"}));
    EXPECT_NE(events.errorText.find("Timeout"), std::string::npos) << events.errorText;
    // The bound is well above 200 ms to allow for a busy machine, yet far below the route's 10 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// Both routes send 65536 bytes against a cap of 10000. One announces its length beforehand and the
// other does not, so the cap has to hold with and without a declared size.
TEST_F(Http, RefusesABodyOverTheCap) {
    for (const char* path : {"/big", "/big-chunked"}) {
        URLLoader loader;
        Recorder events(loader);
        loader.limits.maxBodyBytes = 10'000;
        loader.load(get(path));
        pumpUntil([&] { return events.finished; });
        // The server did answer with 200; it is the loader that ends the load as an error, and it
        // keeps that status.
        EXPECT_EQ(events.events.back(), "ioError 200") << path;
        EXPECT_NE(events.errorText.find("over the cap of 10000 bytes"), std::string::npos) << events.errorText;
        // Progress must not report more than the cap, even though the server offers more.
        EXPECT_LE(events.lastProgress, 10'000u) << path;
    }
}

TEST_F(Http, FollowsAtMostThreeRedirectsAndOnlyToTheWeb) {
    struct Case {
        const char* path;
        bool completes;
    };
    // Three redirects are still followed and the fourth is refused. The last path needs only one,
    // but it leads to a file address, which a web answer may not reach.
    for (const Case& c : {Case{"/redirect/3", true}, Case{"/redirect/4", false}, Case{"/to-file", false}}) {
        URLLoader loader;
        Recorder events(loader);
        loader.load(get(c.path));
        pumpUntil([&] { return events.finished; });
        EXPECT_EQ(events.events.back() == "complete", c.completes) << c.path << ": " << events.errorText;
        if (c.completes) {
            EXPECT_EQ(text(loader), "arrived");
        }
    }
}

// The slow load starts first and is held back for 300 ms, so the other overtakes it. Loads do not
// queue behind each other, even when started in the same pass.
TEST_F(Http, LoadsInFlightCompleteInArrivalOrder) {
    URLLoader slow, fast;
    std::vector<std::string> order;
    slow.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { order.push_back(text(slow)); });
    fast.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { order.push_back(text(fast)); });
    slow.load(get("/slow?ms=300"));
    fast.load(get("/hello"));
    pumpUntil([&] { return order.size() == 2; });
    EXPECT_EQ(order, (std::vector<std::string>{"hello", "slow"}));
}

// Covers three ways to abandon a load: starting another on the same loader, calling close(), and
// destroying the loader. None of them may let an event of the old load through.
TEST_F(Http, ANewLoadOrCloseSupersedesTheLoadBefore) {
    URLLoader reloaded, closed, sentinel;
    auto dropped = std::make_unique<URLLoader>();
    Recorder reloadedEvents(reloaded), closedEvents(closed), sentinelEvents(sentinel), droppedEvents(*dropped);
    reloaded.load(get("/slow?ms=100"));
    // The id is kept to show that the second load gets a different one; close() sets it to 0.
    URLLoader::LoadId first = reloaded.loadId();
    reloaded.load(get("/hello"));
    EXPECT_NE(reloaded.loadId(), first);
    closed.load(get("/slow?ms=100"));
    closed.close();
    EXPECT_EQ(closed.loadId(), 0u);
    dropped->load(get("/slow?ms=100"));
    dropped.reset();
    // The sentinel finishes after everything superseded would have.
    sentinel.load(get("/slow?ms=250"));
    pumpUntil([&] { return sentinelEvents.finished; });

    // One complete sequence and no more: the second load's events, with nothing from the first
    // before or after them.
    EXPECT_EQ(reloadedEvents.events, (std::vector<std::string>{"progress", "httpStatus 200", "complete"}));
    EXPECT_EQ(text(reloaded), "hello");
    EXPECT_TRUE(closedEvents.events.empty());
    EXPECT_TRUE(droppedEvents.events.empty());
}

TEST_F(Http, AListenerMayStartTheNextLoadFromItsHandler) {
    URLLoader loader;
    std::vector<std::string> texts;
    loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) {
        texts.push_back(text(loader));
        // Only the first completion starts another load; without the size check the handler would
        // go on loading for ever.
        if (texts.size() == 1) loader.load(get("/bytes"));
    });
    loader.load(get("/hello"));
    pumpUntil([&] { return texts.size() == 2; });
    EXPECT_EQ(texts[0], "hello");
    // The default text format keeps the zero byte and 0xFF, which is not valid UTF-8, instead of
    // cutting or replacing them.
    EXPECT_EQ(texts[1], std::string("\0\1\2\xFF", 4));
}

// Encoding works on bytes, not characters, so "ü" becomes the two escapes %C3%BC. A slash is
// encoded as well, since the text is a single path segment, and "100%" becomes "100%25" so that it
// decodes to the same text.
TEST(PercentEncoding, KeepsUnreservedCharactersAndEncodesEveryOtherByte) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"BOB12", "BOB12"}, {"-._~", "-._~"}, {"a b/c", "a%20b%2Fc"}, {"ü", "%C3%BC"}, {"100%", "100%25"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::percentEncodePathSegment(c.text), c.encoded) << c.text;
}

using LocalLoads = TempRoots;

TEST_F(LocalLoads, ReadFilesByAddressOnTheNextPass) {
    rt::MainLoop::instance().reset();
    put(appDir() / "global/config.xml", "\xEF\xBB\xBF<root/>");
    put(storageDir() / "ad/cache/1.jpg", std::string("\xFF\xD8", 2));
    struct Case {
        std::string url;
        rt::URLLoaderDataFormat format;
        std::string result;  // the data, or the error text
        bool completes;
    };
    // A plain relative path and an app:/ address reach the same file. The failing cases have
    // different texts: a missing file, a path that climbs out of its root, and a scheme that is
    // not supported.
    const Case cases[] = {
        {"global/config.xml", rt::URLLoaderDataFormat::TEXT, "<root/>", true},
        {"app:/global/config.xml", rt::URLLoaderDataFormat::TEXT, "<root/>", true},
        {rt::files::address(rt::FileRoot::Storage, "ad/cache/1.jpg"), rt::URLLoaderDataFormat::BINARY, "\xFF\xD8", true},
        {"app:/missing.xml", rt::URLLoaderDataFormat::TEXT, "no such file", false},
        {"../outside.xml", rt::URLLoaderDataFormat::TEXT, "path refused", false},
        {"ftp://127.0.0.1/x", rt::URLLoaderDataFormat::TEXT, "only http, https and file addresses can be loaded", false},
    };
    for (const auto& c : cases) {
        URLLoader loader;
        loader.dataFormat = c.format;
        Recorder events(loader);
        loader.load(URLRequest(c.url));
        EXPECT_TRUE(events.events.empty()) << c.url;  // nothing inside load()
        // One pass is enough for a local load, so no waiting loop is used.
        rt::MainLoop::instance().runPass();
        ASSERT_TRUE(events.finished) << c.url;
        if (c.completes) {
            std::string data = loader.data().isBytes() ? loader.data().toString() : text(loader);
            EXPECT_EQ(data, c.result) << c.url;
            // A file has no HTTP status, so that event is absent here.
            EXPECT_EQ(events.events, (std::vector<std::string>{"progress", "complete"})) << c.url;
        } else {
            EXPECT_EQ(events.errorText, c.result) << c.url;
        }
    }
}
