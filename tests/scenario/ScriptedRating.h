#pragma once
// The scripted rating server of the level scenarios behind a header of its own: the HTTP library's
// headers declare a type that clashes with the game's registry, so no scenario source sees both.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

class RatingServer;

class ScriptedRating {
public:
    explicit ScriptedRating(int gameId);
    ~ScriptedRating();

    std::string baseUrl() const;
    // The next opponent-record request gets this reply (status 0: the connection is dropped).
    void scriptRecord(int status, std::string body, std::chrono::milliseconds delay = {});
    // The next players-online request gets this reply.
    void scriptPlayersOnline(int status, std::string body);
    int recordRequests() const;
    // The records uploaded, in arrival order.
    std::vector<std::string> records() const;
    // The score of each score upload with the right hash, as the server ranks them.
    std::vector<int> scores() const;

private:
    std::unique_ptr<RatingServer> server_;
};
