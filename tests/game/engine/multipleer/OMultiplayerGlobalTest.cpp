/*
 * Runs the rating client against a test server over HTTP and checks both ends: the requests the
 * server received and the state, top and reply queue of the client. Init asks for the player
 * count, and a good count reply moves the client in zone and makes it ask for the top. Turn sends
 * the commands, whose replies are applied while pumpUntil runs the main loop, so a test must pump
 * before it looks. Replies are scripted before the request that is to receive them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/multipleer/OMultiplayerConst.h"
#include "engine/multipleer/OMultiplayerGlobal.h"
#include "game/MainLoopPasses.h"
#include "rt/MainLoop.h"
#include "support/RatingServer.h"

using namespace std::chrono_literals;
using Request = RatingServer::Request;

namespace {

constexpr char kSecureCode[] = "qwertyuiopasdfghjk";
const std::string kPrefix = "/game-server/global/";

// prOpponentTurn only looks at the head of the queue. ClearOpponentTurn(false) removes that one
// reply, while true empties the whole queue.
std::vector<std::string> drainQueue(IMultiplayer& client) {
    std::vector<std::string> replies;
    while (auto reply = client.prOpponentTurn()) {
        replies.push_back(*reply);
        client.ClearOpponentTurn(false);
    }
    return replies;
}

// Requests under way together may reach the server in any order, so their paths are compared as
// sorted lists.
std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

rt::Value command(std::initializer_list<rt::Value> items) { return rt::Value::array(items); }

class RatingClient : public ::testing::Test {
protected:
    void SetUp() override {
        // A proxy set in the environment could catch the requests meant for the test server.
        for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
            ::unsetenv(proxy);
        }
        rt::MainLoop::instance().reset();
    }

    // Connects a client that has no global top yet and waits for the outcome: stInZone with the global
    // top read, or stConnectionError.
    static void connect(IMultiplayer& client, const std::string& name = "BOB",
                        const std::string& code = "BOB1700000000000") {
        client.Init(name, code);
        // Being in zone is not enough to wait for: the count reply sets that state before the top
        // has even been requested.
        ASSERT_TRUE(pumpUntil(
            [&] { return client.State() == OMultiplayerConst::stConnectionError || !client.GetGlobalTop().isNull(); }));
    }

    // Asks for a random rating scripted as "marker" and waits for it at the head of the queue, by which
    // time every reply to an earlier request has been applied; then empties the queue.
    void settle() {
        server.script(Request::RandomRating, {200, "marker"});
        client.Turn(command({"rdr"}));
        ASSERT_TRUE(pumpUntil([&] { return client.prOpponentTurn() == "marker"; }));
        client.ClearOpponentTurn(true);
    }

    // Declared before the client, which takes its address from it. Members are destroyed in
    // reverse order, so the client goes first while the server is still there.
    RatingServer server{RatingServer::Settings{.secureCode = kSecureCode}};
    OMultiplayerGlobal client{server.baseUrl(), server.settings().gameId, kSecureCode};
};

}  // namespace

TEST_F(RatingClient, AppendsTheServicePathOnlyWhenTheAddressLacksIt) {
    struct Case {
        std::string address;
        int platform;
        bool test;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {server.baseUrl(),
         0,
         true,
         {kPrefix + "get-count-players/7/0/1/true", kPrefix + "get-tops/7/0/1/BOB1/5/0/true"}},
        {server.serviceUrl(),
         3,
         false,
         {kPrefix + "get-count-players/7/3/1/false", kPrefix + "get-tops/7/3/1/BOB1/5/0/false"}},
    };
    for (const Case& c : cases) {
        // The server's list keeps growing over the cases, so each case compares only what was
        // added after this point.
        const std::size_t before = server.targets().size();
        OMultiplayerGlobal other(c.address, 7, kSecureCode, c.platform, c.test);
        connect(other, "BOB", "BOB1");
        const std::vector<std::string> targets = server.targets();
        EXPECT_EQ(std::vector<std::string>(targets.begin() + before, targets.end()), c.paths);
    }
}

TEST_F(RatingClient, SendsEveryRequestToItsExactPathWithPercentEncodedSegments) {
    // Covers a two-byte letter (%C3%85), a space (%20) and a slash, which has to become %2F or it
    // would split the path segment in two.
    const std::string name = "\u00c5SA B/1";
    const std::string code = name + "1700000000000";
    const std::string encodedName = "%C3%85SA%20B%2F1";
    const std::string encodedCode = encodedName + "1700000000000";
    connect(client, name, code);
    client.Turn(command({"rdr"}));
    // The name inside a command is not used: the requests carry the name and code given to Init.
    // The cells that count are the two numbers, the record of "wrl" and the score of "wrr".
    client.Turn(command({"rdl", 3, 2, "IGNORED"}));
    client.Turn(command({"wrl", 3, 2, "IGNORED", "AbC9z"}));
    client.Turn(command({"wrr", "IGNORED", 4200}));
    // Seven requests: the count and the top from connecting, one for each of the four commands,
    // and the top again after the accepted score.
    ASSERT_TRUE(pumpUntil([&] { return server.targets().size() == 7; }));

    const std::string tops = kPrefix + "get-tops/7/0/1/" + encodedCode + "/5/0/true";
    // The hash covers the code, the name and the score as text, in their plain form and not
    // percent-encoded.
    const std::string hash = std::to_string(*server.expectedHash(code, name, "4200"));
    EXPECT_EQ(
        sorted(server.targets()),
        sorted({kPrefix + "get-count-players/7/0/1/true", tops, tops,
                kPrefix + "get-random-reiting/7/0/1/" + encodedCode + "/true",
                kPrefix + "get-game-record/7/0/1/3/2/" + encodedName + "/true", kPrefix + "send-result",
                kPrefix + "send-score/7/0/1/" + encodedCode + "/" + encodedName + "/4200/" + hash + "/desktop/true"}));
    // The record travels in the request body, so its path has no segments after send-result, and
    // the name in it is not encoded.
    EXPECT_EQ(nlohmann::json::parse(server.results().at(0)), nlohmann::json({{"gameId", 7},
                                                                             {"platformId", 0},
                                                                             {"gameTypeId", 1},
                                                                             {"gameLevel", 3},
                                                                             {"playerSeed", 2},
                                                                             {"playerName", name},
                                                                             {"record", "AbC9z"},
                                                                             {"test", true}}));
    EXPECT_EQ(server.scores(), (std::vector<RatingServer::Score>{{code, name, 4200}}));
    EXPECT_EQ(server.rejectedScores(), 0);
}

TEST_F(RatingClient, ACountReplyMovesInZoneAndAsksForTheTopOnce) {
    struct Case {
        const char* reply;
        int count;
    };
    // The leading number is read and the rest ignored, so " 42 players" gives 42. Text without a
    // number counts as 0 players but is still a successful reply.
    for (const Case& c : {Case{"17", 17}, Case{" 42 players", 42}, Case{"online", 0}}) {
        server.script(Request::CountPlayers, {200, c.reply});
        const int topsBefore = server.count(Request::GlobalTops);
        OMultiplayerGlobal fresh(server.baseUrl(), 7, kSecureCode);
        connect(fresh);
        EXPECT_EQ(fresh.State(), OMultiplayerConst::stInZone) << c.reply;
        EXPECT_EQ(fresh.prUsersCount(), c.count) << c.reply;
        EXPECT_EQ(server.count(Request::GlobalTops), topsBefore + 1) << c.reply;
    }
}

TEST_F(RatingClient, AnErrorTextOrAFailedExchangeIsAConnectionError) {
    // The 500 and 404 replies carry a readable count, so the status alone must decide. The last
    // reply also starts with 17, but its body is longer than 1 MiB and is refused for its size.
    const RatingServer::Reply failures[] = {
        {200, "ERROR"},
        {500, "17"},
        {404, "17"},
        {200, "17" + std::string((1u << 20) + 1, ' ')},
    };
    for (const auto& failure : failures) {
        server.script(Request::CountPlayers, failure);
        OMultiplayerGlobal fresh(server.baseUrl(), 7, kSecureCode);
        connect(fresh);
        EXPECT_EQ(fresh.State(), OMultiplayerConst::stConnectionError) << failure.status;
        EXPECT_EQ(fresh.prUsersCount(), 0);
    }
    // Counted over all the failures: a client that did not get in zone never asks for the top.
    EXPECT_EQ(server.count(Request::GlobalTops), 0);
}

TEST_F(RatingClient, ALateCountReplyStillTakesEffectAfterARestart) {
    server.script(Request::CountPlayers, {200, "5", 100ms});
    client.Init("BOB", "BOB1");
    // The reply is held back for 100 ms, so the state is reset while the request is still under
    // way. The reply then moves the client in zone all the same.
    client.State(OMultiplayerConst::stNone);
    ASSERT_TRUE(pumpUntil([&] { return client.State() == OMultiplayerConst::stInZone; }));
    EXPECT_EQ(client.prUsersCount(), 5);
}

TEST_F(RatingClient, AnUnreadableTopIsNullAndAFailedOneIsAConnectionError) {
    connect(client);
    server.script(Request::GlobalTops, {200, "ERROR"});
    // An accepted score upload makes the client reload its top, which is how the scripted top
    // reply gets fetched.
    client.Turn(command({"wrr", "BOB", 10}));
    ASSERT_TRUE(pumpUntil([&] { return client.GetGlobalTop().isNull(); }));
    EXPECT_EQ(client.State(), OMultiplayerConst::stInZone);

    // The top is null at this point, so connect waits for a new one as it should. With an old top
    // in place its wait would end at once.
    connect(client);
    const rt::Value top = client.GetGlobalTop();
    server.script(Request::GlobalTops, {500, ""});
    client.Turn(command({"wrr", "BOB", 20}));
    ASSERT_TRUE(pumpUntil([&] { return client.State() == OMultiplayerConst::stConnectionError; }));
    // A failed exchange leaves the old top standing, unlike the unreadable reply above, which
    // cleared it.
    EXPECT_EQ(client.GetGlobalTop(), top);
}

TEST_F(RatingClient, ASuccessfulScoreUploadReloadsTheTopAndAFailedOneDoesNot) {
    connect(client, "ZO\u00cb", "ZO\u00cb1700000000000");
    client.Turn(command({"wrr", "ZO\u00cb", 1234}));
    // The top is an empty array after connecting, so one row means that the reload has brought the
    // new score.
    ASSERT_TRUE(pumpUntil([&] { return client.GetGlobalTop().asArray().size() == 1; }));
    EXPECT_EQ(client.GetGlobalTop()[0]["iScore"].toString(), "1234");
    EXPECT_EQ(client.GetGlobalTop()[0]["iMe"].toString(), "1");
    EXPECT_EQ(server.count(Request::GlobalTops), 2);

    // The body says OK, but the status of 500 makes the upload a failure.
    server.script(Request::SendScore, {500, "OK"});
    client.Turn(command({"wrr", "ZO\u00cb", 5000}));
    // Requests in flight may reach the server in any order: wait for the upload itself, give its failed
    // reply time to arrive, then let a last exchange through before counting.
    ASSERT_TRUE(pumpUntil([&] { return server.count(Request::SendScore) == 2; }));
    // The condition is never met, so this simply pumps the main loop for 200 ms, and its result is
    // of no interest.
    pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    settle();
    EXPECT_EQ(server.count(Request::GlobalTops), 2);
}

TEST_F(RatingClient, TheServerRejectsAScoreHashedWithAnotherSecureCode) {
    OMultiplayerGlobal stranger(server.baseUrl(), 7, "another-code");
    stranger.Init("EVE", "EVE1");
    // Sent straight after Init: a score upload does not wait for the client to be in zone.
    stranger.Turn(command({"wrr", "EVE", 99}));
    ASSERT_TRUE(pumpUntil([&] { return server.rejectedScores() == 1; }));
    EXPECT_TRUE(server.scores().empty());
}

TEST_F(RatingClient, RepliesQueueInArrivalOrder) {
    connect(client);
    // The record is asked for first but held back for 150 ms, so the rating overtakes it and must
    // stand first in the queue.
    server.script(Request::GameRecord, {200, "ANN,AbC", 150ms});
    server.script(Request::RandomRating, {200, "2,CARL,900"});
    client.Turn(command({"rdl", 0, 0, "BOB"}));
    client.Turn(command({"rdr"}));
    ASSERT_TRUE(pumpUntil([&] { return client.prOpponentTurn() == "2,CARL,900"; }));
    client.ClearOpponentTurn(false);
    ASSERT_TRUE(pumpUntil([&] { return client.prOpponentTurn() == "ANN,AbC"; }));
    client.ClearOpponentTurn(false);
    EXPECT_EQ(client.prOpponentTurn(), std::nullopt);
}

TEST_F(RatingClient, AnErrorRatingIsDroppedAndAMissingRecordIsQueuedAsItCame) {
    connect(client);
    server.script(Request::RandomRating, {200, "ERROR"});
    client.Turn(command({"rdr"}));
    ASSERT_TRUE(pumpUntil([&] { return server.count(Request::RandomRating) == 1; }));  // answered before re-scripting
    // settle scripts the same kind of request, which is why the ERROR reply had to be used up
    // first. Had ERROR been queued, it would stand at the head and settle would never see its
    // marker there.
    settle();
    client.Turn(command({"rdl", 4, 1, "BOB"}));
    ASSERT_TRUE(pumpUntil([&] { return client.prOpponentTurn().has_value(); }));
    // The server's answer for a record it lacks goes into the queue unchanged, for the reader of
    // the queue to interpret.
    EXPECT_EQ(drainQueue(client), std::vector<std::string>{"none,none"});
}

TEST_F(RatingClient, InitEmptiesTheQueueAndStNoneForgetsOnlyTheName) {
    connect(client);
    client.Turn(command({"rdl", 0, 0, "BOB"}));
    ASSERT_TRUE(pumpUntil([&] { return client.prOpponentTurn().has_value(); }));
    client.Init("BOB", "BOB1700000000000");
    EXPECT_EQ(client.prOpponentTurn(), std::nullopt);

    // After this the record request has an empty name segment, seen as the double slash in its
    // path, while the rating request still carries the code.
    client.State(OMultiplayerConst::stNone);
    client.Turn(command({"rdl", 0, 0, "BOB"}));
    client.Turn(command({"rdr"}));
    ASSERT_TRUE(
        pumpUntil([&] { return server.count(Request::GameRecord) == 2 && server.count(Request::RandomRating) == 1; }));
    const std::vector<std::string> targets = server.targets();
    EXPECT_NE(std::find(targets.begin(), targets.end(), kPrefix + "get-game-record/7/0/1/0/0//true"), targets.end());
    EXPECT_NE(std::find(targets.begin(), targets.end(), kPrefix + "get-random-reiting/7/0/1/BOB1700000000000/true"),
              targets.end());
}

TEST_F(RatingClient, OtherCommandsSendNothing) {
    connect(client);
    const std::size_t before = server.targets().size();
    // An unknown word, null, an object with the key "0" and an empty array: a command has to be an
    // array that starts with a known word.
    for (const rt::Value& other :
         {command({"xyz"}), rt::Value(nullptr), rt::Value::object({{"0", "rdr"}}), command({})}) {
        client.Turn(other);
    }
    settle();
    // The one request added is settle's own.
    EXPECT_EQ(server.targets().size(), before + 1);
}
