#pragma once
// An ad server on 127.0.0.1 for tests, speaking the ad service's two requests:
//   GET /game-server/ad-system/get-ads/{game id}/{platform id}/{locale}/{last-updated}  the ad list
//   GET /game-server/ad-system/get-image?id={id}                                         one picture
// The list is whatever the test set (404 before it sets one); a picture is served when the test put
// it, else 404. Every request target is logged exactly as it arrived.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/LocalHttpServer.h"

class AdServer {
public:
    AdServer();

    // "http://127.0.0.1:<port>", the base address the game is given.
    std::string baseUrl() const;

    void setList(std::string xml);
    void putPicture(const std::string& id, std::string bytes);
    void removePicture(const std::string& id);

    // Request targets in arrival order; the list requests' targets; the ids of the pictures asked for.
    std::vector<std::string> targets() const;
    std::vector<std::string> listTargets() const;
    std::vector<std::string> pictureRequests() const;

private:
    struct Reply {
        int status;
        std::string body;
        std::string type;
    };
    Reply handle(const httplib::Request& request);

    mutable std::mutex mutex_;
    std::string list_;
    bool hasList_ = false;
    std::map<std::string, std::string> pictures_;
    std::vector<std::string> targets_;
    std::vector<std::string> listTargets_;
    std::vector<std::string> pictureRequests_;
    // Last, so that it stops before the state its routes use goes.
    LocalHttpServer server_;
};
