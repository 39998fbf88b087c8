/*
 * Turns commands and connection states into HTTP requests and stores the replies in the fields the
 * screens poll. Each request goes through send, which keeps its loader in iRequests until it
 * completes or fails and then calls that request's handler. Entering stConnection starts a chain:
 * the player count, then stInZone, then the global top; an uploaded score also ends by asking for
 * the top again. Ratings and records wait in iTurn until ClearOpponentTurn removes them. Init has
 * to come before the commands, since their requests carry its name or code.
 */
#include "engine/multipleer/OMultiplayerGlobal.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "engine/multipleer/GlobalTopReply.h"
#include "engine/multipleer/OMultiplayerConst.h"
#include "engine/multipleer/RatingServerSettings.h"
#include "engine/multipleer/ScoreHash.h"
#include "rt/IOErrorEvent.h"
#include "rt/Json.h"
#include "rt/PercentEncoding.h"

namespace {

constexpr std::string_view kServicePath = "game-server/global";
constexpr std::string_view kErrorReply = "ERROR";
constexpr int kGameType = 1;

// The path is looked for anywhere in the address, so one that already holds it, even with more
// behind it, stays unchanged.
std::string withServicePath(std::string url) {
    if (url.find(kServicePath) == std::string::npos) url += "/" + std::string(kServicePath);
    return url;
}

// The reply's leading whole number, as parseInt reads it; 0 when it has none. A count past the int
// range counts as the largest int.
int leadingWholeNumber(std::string_view text) {
    // from_chars skips no blanks and accepts no plus sign, so both are removed first: " +42
    // players" gives 42, while "players 42" gives 0.
    const auto start = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    text.remove_prefix(start - text.begin());
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) {
        // On overflow from_chars leaves number at 0, so the sign alone decides which limit is
        // returned.
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return error == std::errc() ? number : 0;
}

std::string wholeNumber(int number) { return std::to_string(number); }

rt::URLRequest get(std::string url) { return rt::URLRequest(std::move(url)); }

}  // namespace

OMultiplayerGlobal::OMultiplayerGlobal(std::string serverUrl, int gameId, std::string secureCode, int platform,
                                       bool test)
    : iServerUrl(withServicePath(std::move(serverUrl))),
      iGameId(gameId),
      iSecureCode(std::move(secureCode)),
      iPlatform(platform),
      iTest(test) {
    State(OMultiplayerConst::stNone);
}

// Reading leaves the reply in the queue; the next one is reached only after ClearOpponentTurn.
std::optional<std::string> OMultiplayerGlobal::prOpponentTurn() const {
    if (iTurn.empty()) return std::nullopt;
    return iTurn.front();
}

void OMultiplayerGlobal::ClearOpponentTurn(bool all) {
    if (all) {
        iTurn.clear();
    } else if (!iTurn.empty()) {
        iTurn.pop_front();
    }
}

// Entering stConnection again sends another count request. stNone clears the name alone: the
// unique code, the queue, the count and the last global top stay.
void OMultiplayerGlobal::State(int state) {
    iState = state;
    if (state == OMultiplayerConst::stNone) iName.clear();
    if (state == OMultiplayerConst::stConnection) requestCountPlayers();
}

// Name and code are stored before the state changes, because the count reply leads on to the
// global-top request, which needs iUniqueCode.
void OMultiplayerGlobal::Init(const std::string& name, const std::string& uniqueCode) {
    iName = name;
    iUniqueCode = uniqueCode;
    iTurn.clear();
    State(OMultiplayerConst::stConnection);
}

// A value that is not an array, such as the default null, and an unknown command name do nothing.
// The indexes count the unused name argument, so the record of "wrl" is at 4 and the score of
// "wrr" at 2.
void OMultiplayerGlobal::Turn(const rt::Value& command) {
    if (!command.isArray()) return;
    const std::string name = command[0].toString();
    if (name == "rdr") {
        requestRandomRating();
    } else if (name == "rdl") {
        requestGameRecord(command[1].toInt(), command[2].toInt());
    } else if (name == "wrl") {
        sendResult(command[1].toInt(), command[2].toInt(), command[4].toString());
    } else if (name == "wrr") {
        sendScore(command[2].toInt());
    }
}

// Segments are appended as they are, so callers percent-encode texts first. With game 3, platform
// 0, level 2, pass 7 and the name Ann in test mode, a record request ends in
// /get-game-record/3/0/1/2/7/Ann/true.
std::string OMultiplayerGlobal::address(std::string_view request, std::initializer_list<std::string> segments) const {
    std::string url = iServerUrl + "/" + std::string(request) + "/" + wholeNumber(iGameId) + "/" +
                      wholeNumber(iPlatform) + "/" + wholeNumber(kGameType);
    for (const std::string& segment : segments) url += "/" + segment;
    return url + (iTest ? "/true" : "/false");
}

// The listeners capture a plain pointer to the loader: a shared one, stored in the loader's own
// listeners, would form a cycle and keep it from being freed. Ownership lies in iRequests instead.
void OMultiplayerGlobal::send(rt::URLRequest request, ReplyHandler onReply, FailureHandler onFailure) {
    auto loader = std::make_shared<rt::URLLoader>();
    loader->limits = kRequestLimits;
    const rt::URLLoader* self = loader.get();
    loader->addEventListener(rt::Event::COMPLETE, [this, self, onReply = std::move(onReply)](rt::Event&) {
        // The text is copied out before forget gives up the reference held in iRequests.
        const std::string reply = self->data().toString();
        forget(self);
        if (onReply) onReply(reply);
    });
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, [this, self, onFailure = std::move(onFailure)](rt::Event&) {
        forget(self);
        if (onFailure) onFailure();
    });
    loader->load(request);
    iRequests.push_back(std::move(loader));
}

// The dispatch under way keeps the loader and its running listener alive until the listener returns.
void OMultiplayerGlobal::forget(const rt::URLLoader* loader) {
    std::erase_if(iRequests, [loader](const auto& request) { return request.get() == loader; });
}

void OMultiplayerGlobal::requestCountPlayers() {
    send(
        get(address("get-count-players", {})),
        [this](const std::string& reply) {
            // The error arrives as an ordinary reply, so it is tested before parsing; otherwise it
            // would read as a count of 0 and enter stInZone.
            if (reply == kErrorReply) {
                State(OMultiplayerConst::stConnectionError);
                return;
            }
            iCountPlayers = leadingWholeNumber(reply);
            State(OMultiplayerConst::stInZone);
            requestGlobalTop();
        },
        [this] { State(OMultiplayerConst::stConnectionError); });
}

// A reply that cannot be read replaces the former top with null, while a failed request leaves the
// former top in place and changes the state.
void OMultiplayerGlobal::requestGlobalTop() {
    send(
        get(address("get-tops", {rt::percentEncodePathSegment(iUniqueCode), "5", "0"})),
        [this](const std::string& reply) { iGlobalTop = readGlobalTop(reply); },
        [this] { State(OMultiplayerConst::stConnectionError); });
}

// After "ERROR" or a failure nothing is queued, so a caller polling for the rating goes on finding
// the queue without it.
void OMultiplayerGlobal::requestRandomRating() {
    send(get(address("get-random-reiting", {rt::percentEncodePathSegment(iUniqueCode)})),
         [this](const std::string& reply) {
             if (reply != kErrorReply) iTurn.push_back(reply);
         });
}

void OMultiplayerGlobal::requestGameRecord(int level, int pass) {
    send(get(address("get-game-record", {wholeNumber(level), wholeNumber(pass), rt::percentEncodePathSegment(iName)})),
         [this](const std::string& reply) { iTurn.push_back(reply); });
}

// The values that address would put in the path travel in a JSON body here, the test flag
// included, so the name needs no percent-encoding. Without handlers, the reply is dropped.
void OMultiplayerGlobal::sendResult(int level, int pass, const std::string& record) {
    rt::URLRequest request(iServerUrl + "/send-result");
    request.method = rt::URLRequestMethod::POST;
    request.contentType = "application/json";
    request.data = *rt::json::write(rt::Value::object({{"gameId", iGameId},
                                                       {"platformId", iPlatform},
                                                       {"gameTypeId", kGameType},
                                                       {"gameLevel", level},
                                                       {"playerSeed", pass},
                                                       {"playerName", iName},
                                                       {"record", record},
                                                       {"test", iTest}}));
    send(std::move(request), {});
}

void OMultiplayerGlobal::sendScore(int score) {
    // The parts are joined without separators, and their order is part of the hash. Name and code
    // enter it unencoded, although the address below carries them percent-encoded.
    const std::string hashed = iSecureCode + iUniqueCode + iName + wholeNumber(score) + wholeNumber(kGameType);
    const std::int32_t hash = scoreHash(hashed, RatingServerSettings::hashSeed, RatingServerSettings::hashMultiplier);
    send(get(address("send-score",
                     {rt::percentEncodePathSegment(iUniqueCode), rt::percentEncodePathSegment(iName),
                      wholeNumber(score), std::to_string(hash), std::string(RatingServerSettings::runtimeSegment)})),
         [this](const std::string&) { requestGlobalTop(); });
}
