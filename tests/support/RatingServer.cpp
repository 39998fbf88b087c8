/*
 * Plays the rating service in memory, so that the game's uploads and queries can be tested without
 * a network. A request passes from the catch-all routes to handle(), which logs it, matches it
 * against the route table and either takes a scripted reply or lets serve() compute one. Accepted
 * scores feed the ranking that the tops and random ratings read, and uploaded results feed the
 * game records. One mutex guards this state: the public methods and handle() take it, and the
 * private helpers rely on their caller holding it.
 */
#include "support/RatingServer.h"

#include <iconv.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

constexpr std::string_view kServicePrefix = "/game-server/global/";

struct Route {
    RatingServer::Request kind;
    const char* method;
    const char* name;
    // Segments between the game type and the test flag.
    std::size_t arguments;
};

// Every GET is /<name>/<game id>/<platform>/1/<arguments...>/<test flag>; the result upload is a POST
// without segments.
constexpr Route kRoutes[] = {
    {RatingServer::Request::CountPlayers, "GET", "get-count-players", 0},
    {RatingServer::Request::GlobalTops, "GET", "get-tops", 3},
    {RatingServer::Request::RandomRating, "GET", "get-random-reiting", 1},
    {RatingServer::Request::GameRecord, "GET", "get-game-record", 3},
    {RatingServer::Request::SendResult, "POST", "send-result", 0},
    {RatingServer::Request::SendScore, "GET", "send-score", 5},
};

const RatingServer::Reply kNotFound{404, "not found"};

// Keeps empty parts: "a//b" gives "a", "" and "b". Even empty text gives one part, so a caller may
// read the first without a check.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // On the last part end is npos, and substr cuts the oversized length down to what is left.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Turns %XX into its byte, so "%41" becomes 4 * 16 + 1 = 65, an "A". An incomplete or non-hex
// sequence stays as it is, and so does a plus sign.
std::string percentDecoded(std::string_view segment) {
    std::string text;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        if (segment[i] == '%' && i + 2 < segment.size() && hexDigit(segment[i + 1]) >= 0 &&
            hexDigit(segment[i + 2]) >= 0) {
            text += static_cast<char>(hexDigit(segment[i + 1]) * 16 + hexDigit(segment[i + 2]));
            i += 2;
        } else {
            text += segment[i];
        }
    }
    return text;
}

// Covers element text and attributes in double quotes, the two places globalTops() writes to;
// apostrophes need no escape there.
std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// The text's UTF-16 code units, by the C library's converter; none when the text is not UTF-8.
std::optional<std::u16string> utf16(const std::string& text) {
    // Naming the byte order keeps iconv from writing a byte order mark, which would count as an
    // extra unit in the hash.
    iconv_t converter = iconv_open("UTF-16LE", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("RatingServer: no UTF-16 converter");
    std::string input = text;
    // A UTF-8 byte gives at most two bytes of UTF-16, so the buffer cannot run out and a failed
    // conversion means bad input.
    std::string output(text.size() * 4 + 4, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size(), outLeft = output.size();
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1)) return std::nullopt;
    std::u16string units;
    for (const char* unit = output.data(); unit < out; unit += 2) {
        // Low byte first: AC 20 becomes 0x20AC. The casts to unsigned char stop bytes from 80 up
        // from spreading their sign into the high bits.
        units += static_cast<char16_t>(static_cast<unsigned char>(unit[0]) | static_cast<unsigned char>(unit[1]) << 8);
    }
    return units;
}

}  // namespace

RatingServer::RatingServer() : RatingServer(Settings{}) {}

RatingServer::RatingServer(Settings settings)
    : settings_(std::move(settings)), server_([this](httplib::Server& routes) {
          auto answer = [this](const httplib::Request& request, httplib::Response& response) {
              const Reply reply = handle(request.method, request.target, request.body);
              // Waits after handle() has released the mutex, so a slow reply holds up neither
              // other requests nor the test's own calls. The pause ends early when the server
              // stops.
              if (reply.delay.count() > 0) server_.pause(reply.delay);
              response.status = reply.status;
              response.set_content(reply.body, "text/plain; charset=utf-8");
          };
          routes.Get(".*", answer);
          routes.Post(".*", answer);
      }) {}

std::string RatingServer::baseUrl() const { return server_.url(""); }

std::string RatingServer::serviceUrl() const { return server_.url("/game-server/global"); }

// Replies queue up per kind and are used once each, oldest first; when the queue is empty, the
// computed answers return.
void RatingServer::script(Request kind, Reply reply) {
    std::lock_guard lock(mutex_);
    scripted_[kind].push_back(std::move(reply));
}

void RatingServer::setPlayersOnline(int count) {
    std::lock_guard lock(mutex_);
    playersOnline_ = count;
}

std::vector<std::string> RatingServer::targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

int RatingServer::count(Request kind) const {
    std::lock_guard lock(mutex_);
    const auto found = counts_.find(kind);
    return found == counts_.end() ? 0 : found->second;
}

std::vector<std::string> RatingServer::results() const {
    std::lock_guard lock(mutex_);
    return results_;
}

std::vector<RatingServer::Score> RatingServer::scores() const {
    std::lock_guard lock(mutex_);
    // ranking() takes no lock itself, so it is held here.
    return ranking();
}

int RatingServer::rejectedScores() const {
    std::lock_guard lock(mutex_);
    return rejectedScores_;
}

// The state starts at the seed; per UTF-16 unit: state = (state * multiplier as a double, whose whole
// value fits an int64 exactly, cut to its low 32 bits) xor unit.
std::optional<std::int32_t> RatingServer::expectedHash(const std::string& uniqueCode, const std::string& name,
                                                       const std::string& score) const {
    // Each unit changes the state the next one starts from, so the order of these pieces matters.
    // The score goes in as the text received: "7" and "07" hash differently.
    const auto units = utf16(settings_.secureCode + uniqueCode + name + score + "1");
    if (!units) return std::nullopt;
    std::int32_t state = settings_.hashSeed;
    for (char16_t unit : *units) {
        const double product = static_cast<double>(state) * settings_.hashMultiplier;
        // Going through int64 keeps the low 32 bits for negative products too: -3 gives FFFFFFFD.
        // Converting a double outside the range of uint32 directly would be undefined.
        const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(product)));
        // The unit touches only the low 16 bits. For example, state 5, multiplier 10 and "A" (65)
        // give 50 xor 65 = 115.
        state = static_cast<std::int32_t>(low) ^ unit;
    }
    return state;
}

RatingServer::Reply RatingServer::handle(const std::string& method, const std::string& target,
                                         const std::string& body) {
    std::lock_guard lock(mutex_);
    // Logged before any check, so refused requests appear in targets() as well.
    targets_.push_back(target);
    const std::string path = target.substr(0, target.find('?'));
    if (!path.starts_with(kServicePrefix)) return kNotFound;
    // Split before decoding, so that an escaped slash (%2F) in a player's name stays inside its
    // segment.
    std::vector<std::string> segments = split(std::string_view(path).substr(kServicePrefix.size()), '/');
    const auto route = std::find_if(std::begin(kRoutes), std::end(kRoutes), [&](const Route& candidate) {
        return candidate.name == segments[0] && candidate.method == method;
    });
    if (route == std::end(kRoutes)) return kNotFound;
    if (route->kind != Request::SendResult) {
        // The five fixed segments are name, game id, platform, "1" and the test flag; get-tops
        // with its 3 arguments needs 8. This check also lets serve() index the arguments without
        // looking at their number.
        if (segments.size() != 5 + route->arguments) return kNotFound;
        // The platform in segments[2] is accepted whatever it says.
        const bool ours = segments[1] == std::to_string(settings_.gameId) && segments[3] == "1";
        const bool flagged = segments.back() == "true" || segments.back() == "false";
        if (!ours || !flagged) return kNotFound;
    } else if (segments.size() != 1) {
        return kNotFound;
    }
    // Counts well-formed requests only, including those answered by a script.
    ++counts_[route->kind];
    std::vector<std::string> arguments;
    // Skips the four leading segments and the trailing flag: of 8 segments, 4 to 6 are taken. An
    // upload has one segment and gets no arguments.
    for (std::size_t i = 4; i + 1 < segments.size(); ++i) arguments.push_back(percentDecoded(segments[i]));
    auto& queued = scripted_[route->kind];
    // A scripted reply replaces the whole computation, so an upload answered this way stores no
    // result or score.
    if (!queued.empty()) {
        Reply reply = std::move(queued.front());
        queued.pop_front();
        return reply;
    }
    return serve(route->kind, arguments, body);
}

RatingServer::Reply RatingServer::serve(Request kind, const std::vector<std::string>& arguments,
                                        const std::string& body) {
    switch (kind) {
        case Request::CountPlayers: return {200, std::to_string(playersOnline_)};
        case Request::GlobalTops: return globalTops(arguments[0]);
        case Request::RandomRating: return randomRating();
        case Request::GameRecord: return gameRecord(arguments[0], arguments[1], arguments[2]);
        case Request::SendResult: return sendResult(body);
        case Request::SendScore: return sendScore(arguments);
    }
    return kNotFound;
}

RatingServer::Reply RatingServer::globalTops(const std::string& uniqueCode) const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><response><global-tops>";
    const std::vector<Score> best = ranking();
    for (std::size_t i = 0; i < best.size() && i < 5; ++i) {
        // Compared by unique code, since two players may share a name.
        const bool me = best[i].uniqueCode == uniqueCode;
        xml += "<player name=\"" + xmlEscaped(best[i].name) + "\"" + (me ? " me=\"1\"" : "") + ">" +
               std::to_string(best[i].score) + "</player>";
    }
    return {200, xml + "</global-tops></response>"};
}

// Place, name and score of one player of the ranking, each in turn.
RatingServer::Reply RatingServer::randomRating() {
    const std::vector<Score> best = ranking();
    if (best.empty()) return {200, "ERROR"};
    // The place sent is zero-based. With three players, successive requests walk through 0, 1 and
    // 2 and start over.
    const std::size_t place = ratingsServed_++ % best.size();
    return {200, std::to_string(place) + "," + best[place].name + "," + std::to_string(best[place].score)};
}

// The latest record of that level and pass by another player.
RatingServer::Reply RatingServer::gameRecord(const std::string& level, const std::string& pass,
                                             const std::string& name) const {
    const auto found = records_.find(level + "/" + pass);
    if (found != records_.end()) {
        // Uploads are appended, so walking backwards finds the latest first. If only the asking
        // player has records here, the answer is "none,none", as for an unknown level.
        for (auto record = found->second.rbegin(); record != found->second.rend(); ++record) {
            if (record->name != name) return {200, record->name + "," + record->record};
        }
    }
    return {200, "none,none"};
}

RatingServer::Reply RatingServer::sendResult(const std::string& body) {
    // Kept before parsing, so results() also shows the bodies refused below.
    results_.push_back(body);
    // With exceptions off, bad JSON gives a discarded value. That is no object, so member()
    // returns null and the type checks refuse it.
    const auto result = nlohmann::json::parse(body, nullptr, false);
    const auto member = [&](const char* name) {
        return result.is_object() && result.contains(name) ? result[name] : nlohmann::json();
    };
    if (!member("gameLevel").is_number_integer() || !member("playerSeed").is_number_integer() ||
        !member("playerName").is_string() || !member("record").is_string()) {
        return {400, "ERROR"};
    }
    // Level 3 with seed 7 gives "3/7", the key gameRecord() builds from its level and pass.
    const std::string key =
        std::to_string(result["gameLevel"].get<int>()) + "/" + std::to_string(result["playerSeed"].get<int>());
    records_[key].push_back({result["playerName"].get<std::string>(), result["record"].get<std::string>()});
    return {200, "OK"};
}

// Arguments: unique code, name, score, hash, runtime segment.
RatingServer::Reply RatingServer::sendScore(const std::vector<std::string>& arguments) {
    const std::string& uniqueCode = arguments[0];
    const std::string& name = arguments[1];
    const std::string& score = arguments[2];
    const auto hash = expectedHash(uniqueCode, name, score);
    int value = 0;
    const auto [end, error] = std::from_chars(score.data(), score.data() + score.size(), value);
    // The number must fill the whole text: "12x" stops at the x and is refused, as is a value too
    // large for an int.
    const bool wellFormed = error == std::errc() && end == score.data() + score.size();
    if (!hash || !wellFormed || arguments[3] != std::to_string(*hash) || arguments[4] != settings_.runtimeSegment) {
        ++rejectedScores_;
        return {403, "ERROR"};
    }
    // Creates the player's entry on the first accepted score; coming after the checks, it keeps
    // refused players out of the ranking.
    Score& best = bestScores_[uniqueCode];
    // The empty code marks a new entry, so a first score of 0 is stored too. Later only a higher
    // score replaces the entry, name included.
    if (best.uniqueCode.empty() || value > best.score) best = {uniqueCode, name, value};
    return {200, "OK"};
}

std::vector<RatingServer::Score> RatingServer::ranking() const {
    std::vector<Score> best;
    for (const auto& [code, score] : bestScores_) best.push_back(score);
    // Stable, so players with equal scores keep their order in bestScores_ and repeated requests
    // see the same places.
    std::stable_sort(best.begin(), best.end(), [](const Score& a, const Score& b) { return a.score > b.score; });
    return best;
}
