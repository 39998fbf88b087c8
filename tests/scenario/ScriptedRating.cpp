/*
 * Passes each call on to a RatingServer it owns, scripting replies by kind of request and
 * returning what the server collected as plain strings and numbers.
 */
#include "ScriptedRating.h"

#include <nlohmann/json.hpp>

#include "support/RatingServer.h"

ScriptedRating::ScriptedRating(int gameId)
    : server_(std::make_unique<RatingServer>(RatingServer::Settings{.gameId = gameId})) {}

// Defined here because unique_ptr needs the complete RatingServer to delete it, and the header
// only declares that class.
ScriptedRating::~ScriptedRating() = default;

std::string ScriptedRating::baseUrl() const { return server_->baseUrl(); }

void ScriptedRating::scriptRecord(int status, std::string body, std::chrono::milliseconds delay) {
    server_->script(RatingServer::Request::GameRecord, {status, std::move(body), delay});
}

void ScriptedRating::scriptPlayersOnline(int status, std::string body) {
    server_->script(RatingServer::Request::CountPlayers, {status, std::move(body)});
}

int ScriptedRating::recordRequests() const { return server_->count(RatingServer::Request::GameRecord); }

std::vector<std::string> ScriptedRating::records() const {
    std::vector<std::string> records;
    // An upload without a "record" member adds an empty string, so positions still match the
    // arrival order; a body that isn't JSON makes parse throw.
    for (const auto& body : server_->results()) records.push_back(nlohmann::json::parse(body).value("record", ""));
    return records;
}

std::vector<int> ScriptedRating::scores() const {
    std::vector<int> scores;
    for (const auto& score : server_->scores()) scores.push_back(score.score);
    return scores;
}
