// The rating server's replies as the client reads them, mutated: the global top in XML, read alone,
// and the players count, read by a client talking to a local server that sends it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/multipleer/GlobalTopReply.h"
#include "engine/multipleer/OMultiplayerConst.h"
#include "engine/multipleer/OMultiplayerGlobal.h"
#include "engine/multipleer/ServerText.h"
#include "game/MainLoopPasses.h"
#include "rt/Files.h"
#include "support/Fuzz.h"
#include "support/RatingServer.h"

namespace {

// Counts the bytes that do not have the UTF-8 continuation form 10xxxxxx, which is one per
// character: a two-byte letter adds 1, not 2.
std::size_t codePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool readTops(fuzz::Input input) {
    const rt::Value rows = readGlobalTop(fuzz::text(input));
    // Null is the reader's answer for a reply it turns down; any other value has to be an array of
    // rows.
    if (rows.isNull()) return false;
    EXPECT_TRUE(rows.isArray());
    // The expectation above does not end the function, so this check keeps asArray from being
    // called on another kind of value.
    if (!rows.isArray()) return true;
    for (const auto& row : rows.asArray().items) {
        for (const char* shown : {"iName", "iScore"}) {
            EXPECT_TRUE(row[shown].isString());
            // The limit holds for code points, so a name in a non-Latin script may take more bytes
            // than this number.
            EXPECT_LE(codePoints(row[shown].toString()), kShownServerTextLength) << shown;
        }
        EXPECT_TRUE(row["iMe"].isString());
    }
    return true;
}

class RatingClientFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        // HTTP clients commonly take a proxy from these variables, and then requests to the local
        // server could leave by way of it.
        for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
            ::unsetenv(proxy);
        }
        rt::MainLoop::instance().reset();
    }

    // A fresh client connects and reads the count; "ERROR" alone is a connection error, also after a
    // byte-order mark, which the client's loader takes off every text it reads.
    bool connect(fuzz::Input input) {
        const std::string reply(fuzz::text(input));
        server.script(RatingServer::Request::CountPlayers, {200, reply});
        OMultiplayerGlobal client(server.baseUrl(), server.settings().gameId, "");
        client.Init("BOB", "BOB1700000000000");
        EXPECT_TRUE(pumpUntil([&] { return client.State() != OMultiplayerConst::stConnection; },
                              std::chrono::seconds(5), std::chrono::milliseconds(0)));
        const bool counted = rt::files::withoutByteOrderMark(reply) != "ERROR";
        EXPECT_EQ(client.State(), counted ? OMultiplayerConst::stInZone : OMultiplayerConst::stConnectionError);
        return counted;
    }

    // One server serves all runs of a test; each run scripts its own reply before it makes a
    // client.
    RatingServer server;
};

}  // namespace

TEST(RatingReplyFuzz, AGlobalTopOfAnyShapeGivesShortTexts) {
    fuzz::run({.name = "rating-tops",
               .folder = fuzz::folder("game", "rating-tops"),
               .dictionary = fuzz::kXmlTokens,
               .target = readTops,
               .runs = 10000});
}

TEST_F(RatingClientFuzz, APlayersCountOfAnyShapeConnectsOrFails) {
    fuzz::run({.name = "rating-count",
               .folder = fuzz::folder("game", "rating-count"),
               .dictionary = {"ERROR", "-", "+", "0x", " ", "\n", "2147483648", "1e5"},
               .target = [this](fuzz::Input input) { return connect(input); },
               .runs = 1000,
               // The server and the HTTP client keep buffers and connections from one input to the next,
               // so allocations and frees rarely balance within an input, and libFuzzer's leak check,
               // made after every such input, would scan the whole heap each time: 130 inputs a second
               // instead of 1000. The sanitizer suite still checks this target for leaks at its end.
               .libFuzzerFlags = {"-detect_leaks=0"}});
}
