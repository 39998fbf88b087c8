#pragma once
// A rating server on 127.0.0.1 for tests, speaking the game's rating protocol under
// "/game-server/global": players online, global tops, random ratings, game records, result uploads and
// score uploads. It runs a small rating service of its own (scores kept per unique code, records per
// level and pass), checks the hash of every score upload with its own implementation, and logs every
// request target exactly as it arrived (percent-encoding and all).
//
// A test scripts it per kind of request: a scripted reply (status, body, delay) is used once, in the
// order scripted, before the service answers by itself again. Requests that do not follow the protocol
// (unknown request, wrong segment count, another game id, a test flag other than "true" or "false")
// get 404.
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/multipleer/RatingServerSettings.h"
#include "support/LocalHttpServer.h"

class RatingServer {
public:
    enum class Request { CountPlayers, GlobalTops, RandomRating, GameRecord, SendResult, SendScore };

    struct Reply {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };

    // What the server shares with the game; by default this build's settings.
    struct Settings {
        int gameId = 7;
        std::string secureCode{RatingServerSettings::gameSecureCode};
        std::int32_t hashSeed = RatingServerSettings::hashSeed;
        std::int32_t hashMultiplier = RatingServerSettings::hashMultiplier;
        std::string runtimeSegment{RatingServerSettings::runtimeSegment};
    };

    struct Score {
        std::string uniqueCode;
        std::string name;
        int score = 0;
        bool operator==(const Score&) const = default;
    };

    RatingServer();
    explicit RatingServer(Settings settings);

    // "http://127.0.0.1:<port>" and that followed by "/game-server/global".
    std::string baseUrl() const;
    std::string serviceUrl() const;
    const Settings& settings() const { return settings_; }

    void script(Request kind, Reply reply);
    void setPlayersOnline(int count);

    // Request targets in arrival order, and how many requests of a kind arrived.
    std::vector<std::string> targets() const;
    int count(Request kind) const;
    // The bodies of the result uploads, as sent.
    std::vector<std::string> results() const;
    // The best score of each player whose upload carried the right hash, best first.
    std::vector<Score> scores() const;
    int rejectedScores() const;

    // The hash of a score upload, computed here from the formula; none for a text that is not UTF-8.
    std::optional<std::int32_t> expectedHash(const std::string& uniqueCode, const std::string& name,
                                             const std::string& score) const;

private:
    struct Record {
        std::string name;
        std::string record;
    };

    Reply handle(const std::string& method, const std::string& target, const std::string& body);
    Reply serve(Request kind, const std::vector<std::string>& arguments, const std::string& body);
    Reply globalTops(const std::string& uniqueCode) const;
    Reply randomRating();
    Reply gameRecord(const std::string& level, const std::string& pass, const std::string& name) const;
    Reply sendResult(const std::string& body);
    Reply sendScore(const std::vector<std::string>& arguments);
    std::vector<Score> ranking() const;

    Settings settings_;
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
    std::map<Request, int> counts_;
    std::map<Request, std::deque<Reply>> scripted_;
    int playersOnline_ = 1;
    int ratingsServed_ = 0;
    std::map<std::string, Score> bestScores_;
    std::map<std::string, std::vector<Record>> records_;
    std::vector<std::string> results_;
    int rejectedScores_ = 0;
    // Last, so that it stops before the state its routes use goes.
    LocalHttpServer server_;
};
