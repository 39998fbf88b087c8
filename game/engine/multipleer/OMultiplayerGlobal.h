#pragma once
// The rating-server client: every request is one HTTP exchange with the game server's rating service.
//
// Init starts a connection: the players-count request; a count reply moves to stInZone and asks for the
// global top; "ERROR" or a failure moves to stConnectionError, as does a failed global-top request.
// Turn sends the other requests by command:
//   ["rdr"]                                  a random rating line, queued unless it is "ERROR";
//   ["rdl", level, pass, name]               another player's record of that level and pass, queued
//                                            as it came ("none,none" when there is none);
//   ["wrl", level, pass, name, record]       uploads the player's record of a level;
//   ["wrr", name, score]                     uploads the running score with its hash, then asks for
//                                            the global top again.
// The name given with a command is not used: requests carry the name given to Init. Replies take
// effect in the order they arrive, also after a restart; the queue holds random ratings and records
// untagged, so callers empty it before they ask for the reply they wait for. Failures other than those
// of a connection are silent.
//
// A reply with a status outside 200-299, a body over 1 MiB or a request past its time-out is a network
// failure. The names and scores of the global top are cut for showing (ServerText.h); queued replies
// are raw, and their readers cut the texts they show.
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/multipleer/IMultiplayer.h"
#include "rt/URLLoader.h"

class OMultiplayerGlobal : public IMultiplayer {
public:
    static constexpr rt::HttpLimits kRequestLimits{5'000, 15'000, 1u << 20};

    // An address that does not contain "game-server/global" gets "/game-server/global" appended.
    OMultiplayerGlobal(std::string serverUrl, int gameId, std::string secureCode, int platform = 0, bool test = true);
    OMultiplayerGlobal(const OMultiplayerGlobal&) = delete;
    OMultiplayerGlobal& operator=(const OMultiplayerGlobal&) = delete;

    std::optional<std::string> prError() const override { return std::nullopt; }
    // Always 0, so that callers always retry after a connection error.
    int prErrorsCount() const override { return 0; }
    int prUsersCount() const override { return iCountPlayers; }
    rt::Value prGameParams() const override { return nullptr; }
    void prGameParams(const rt::Value&) override {}
    std::optional<std::string> prOpponentTurn() const override;
    void ClearOpponentTurn(bool all = false) override;
    int State() const override { return iState; }
    // stNone forgets the player name; stConnection sends the players-count request.
    void State(int state) override;
    void Init(const std::string& name, const std::string& uniqueCode) override;
    void Free() override {}
    void Turn(const rt::Value& command = nullptr) override;
    void ChatMessage(const rt::Value& = nullptr) override {}
    bool isConnected() const override { return true; }
    void disconnect() override {}
    void OnEnterFrame() override {}
    rt::Value GetGlobalTop() const override { return iGlobalTop; }

private:
    using ReplyHandler = std::function<void(const std::string& reply)>;
    using FailureHandler = std::function<void()>;

    // S/request/G/P/1/segments.../T
    std::string address(std::string_view request, std::initializer_list<std::string> segments) const;
    void send(rt::URLRequest request, ReplyHandler onReply, FailureHandler onFailure = {});
    void forget(const rt::URLLoader* loader);

    void requestCountPlayers();
    void requestGlobalTop();
    void requestRandomRating();
    void requestGameRecord(int level, int pass);
    void sendResult(int level, int pass, const std::string& record);
    void sendScore(int score);

    std::string iServerUrl;
    int iGameId;
    std::string iSecureCode;
    int iState = 0;
    int iCountPlayers = 0;
    std::string iName;
    std::string iUniqueCode;
    std::deque<std::string> iTurn;
    rt::Value iGlobalTop = nullptr;
    int iPlatform;
    bool iTest;
    // The requests under way.
    std::vector<std::shared_ptr<rt::URLLoader>> iRequests;
};
