/*
 * Answers the game's advert requests from memory and records what was asked. The HTTP thread
 * enters through one catch-all route into handle(), while the test fills the list and pictures and
 * reads the logs from its own thread. One mutex guards all of that shared state, and the log
 * readers return copies, so a test can inspect them while requests still arrive.
 */
#include "support/AdServer.h"

namespace {

constexpr std::string_view kListPrefix = "/game-server/ad-system/get-ads/";
constexpr std::string_view kImagePath = "/game-server/ad-system/get-image";

}  // namespace

AdServer::AdServer()
    : server_([this](httplib::Server& routes) {
          // Matches every GET path, so that handle() also logs targets it answers with 404.
          routes.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
              const Reply reply = handle(request);
              response.status = reply.status;
              response.set_content(reply.body, reply.type);
          });
      }) {}

std::string AdServer::baseUrl() const { return server_.url(""); }

void AdServer::setList(std::string xml) {
    std::lock_guard lock(mutex_);
    list_ = std::move(xml);
    // Kept apart from the text, so that an empty list can still be served with 200.
    hasList_ = true;
}

void AdServer::putPicture(const std::string& id, std::string bytes) {
    std::lock_guard lock(mutex_);
    pictures_[id] = std::move(bytes);
}

void AdServer::removePicture(const std::string& id) {
    std::lock_guard lock(mutex_);
    pictures_.erase(id);
}

std::vector<std::string> AdServer::targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
}

std::vector<std::string> AdServer::listTargets() const {
    std::lock_guard lock(mutex_);
    return listTargets_;
}

std::vector<std::string> AdServer::pictureRequests() const {
    std::lock_guard lock(mutex_);
    return pictureRequests_;
}

// Holds the mutex throughout, so it must not call the public methods, which lock it again.
AdServer::Reply AdServer::handle(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    targets_.push_back(request.target);
    const Reply notFound{404, "not found", "text/plain"};
    if (request.path.starts_with(kListPrefix)) {
        listTargets_.push_back(request.target);
        return hasList_ ? Reply{200, list_, "application/xml; charset=utf-8"} : notFound;
    }
    if (request.path == kImagePath && request.has_param("id")) {
        const std::string id = request.get_param_value("id");
        // Logged before the lookup, so ids without a picture appear too.
        pictureRequests_.push_back(id);
        auto picture = pictures_.find(id);
        return picture != pictures_.end() ? Reply{200, picture->second, "image/png"} : notFound;
    }
    return notFound;
}
