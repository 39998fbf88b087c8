/*
 * Loads one address, over HTTP or from a local file, and reports it as events. Each load takes a
 * fresh id; work that comes back checks that its id is still current, so a load that was closed or
 * replaced falls silent. Both routes end in finish(), which sends the status, if a server gave
 * one, and then either the error or the completion.
 */
#include "rt/URLLoader.h"

#include <cctype>

#include "HttpClient.h"
#include "LoadOutcome.h"
#include "rt/Files.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/MainLoop.h"
#include "rt/ProgressEvent.h"
#include "rt/Trace.h"

namespace rt {
namespace {

// Starts at 1 because close() uses 0 for no load.
URLLoader::LoadId nextLoadId = 1;

bool isHttp(std::string_view url) {
    auto startsWithScheme = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    return startsWithScheme("http://") || startsWithScheme("https://");
}

// The status stays 0 because no server answers, and an empty failure means success, so an empty
// file still loads. The path is checked for confinement before the disk is asked about it.
LoadOutcome readLocal(const std::string& url, std::size_t maxBytes) {
    auto location = files::parseAddress(url);
    if (!location) return {0, {}, "only http, https and file addresses can be loaded"};
    if (!files::isConfinedPath(location->second)) return {0, {}, "path refused"};
    // A missing file is reported by the loader's own trace line, not the file layer's.
    if (!files::exists(location->first, location->second)) return {0, {}, "no such file"};
    auto bytes = files::readBytes(location->first, location->second, maxBytes);
    if (!bytes) return {0, {}, "cannot read the file"};
    return {0, std::move(*bytes), {}};
}

}  // namespace

// The shared cell holding this pointer dies with the loader, so a posted local load can tell that
// the loader is gone even when no shared_ptr owns it.
URLLoader::URLLoader() : self_(std::make_shared<URLLoader*>(this)) {}

// The HTTP callbacks hold a bare this, so a running transfer must be cancelled before the loader
// goes.
URLLoader::~URLLoader() { close(); }

void URLLoader::load(const URLRequest& request) {
    close();
    loadId_ = nextLoadId++;
    data_ = Value();
    bytesLoaded_ = bytesTotal_ = 0;
    if (isHttp(request.url)) startHttp(request); else startLocal(request.url);
}

void URLLoader::close() {
    if (transfer_) HttpClient::instance().cancel(transfer_);
    transfer_ = 0;
    loadId_ = 0;
}

void URLLoader::startHttp(const URLRequest& request) {
    LoadId id = loadId_;
    HttpClient::Callbacks callbacks{
        [this, id](std::uint64_t loaded, std::uint64_t total) { reportProgress(id, loaded, total); },
        [this, id, url = request.url](LoadOutcome outcome) {
            // Cleared before finish(), since a listener may start a new load there: clearing it
            // afterwards would wipe the new transfer's id.
            transfer_ = 0;
            finish(id, url, std::move(outcome));
        }};
    transfer_ = HttpClient::instance().start(request, limits, std::move(callbacks));
}

void URLLoader::startLocal(const std::string& url) {
    // Posted rather than read here, so no event fires inside load(). The body limit is copied at
    // this point; changing it later does not affect this load.
    MainLoop::instance().post([self = std::weak_ptr(self_), id = loadId_, url, maxBytes = limits.maxBodyBytes] {
        auto alive = self.lock();
        if (!alive || !(*alive)->isCurrent(id)) return;
        URLLoader& loader = **alive;
        LoadOutcome outcome = readLocal(url, maxBytes);
        if (outcome.failure.empty()) loader.reportProgress(id, outcome.body.size(), outcome.body.size());
        loader.finish(id, url, std::move(outcome));
    });
}

void URLLoader::reportProgress(LoadId id, std::uint64_t loaded, std::uint64_t total) {
    if (!isCurrent(id)) return;
    auto keepAlive = weak_from_this().lock();
    bytesLoaded_ = loaded;
    bytesTotal_ = total;
    ProgressEvent progress(ProgressEvent::PROGRESS, loaded, total);
    dispatchEvent(progress);
}

void URLLoader::finish(LoadId id, const std::string& url, LoadOutcome outcome) {
    if (!isCurrent(id)) return;
    // A listener may drop the last owner of this loader, or start another load, at any dispatch.
    auto keepAlive = weak_from_this().lock();
    if (outcome.status != 0) {
        HTTPStatusEvent status(outcome.status);
        dispatchEvent(status);
        // The status listener may have closed or restarted the loader; going on would deliver the
        // old body into the new load.
        if (!isCurrent(id)) return;
    }
    if (!outcome.failure.empty()) {
        trace("[URLLoader] " + url + ": " + outcome.failure);
        IOErrorEvent error(outcome.failure, outcome.status);
        dispatchEvent(error);
        return;
    }
    // The size must be taken before the binary branch moves the body away.
    bytesLoaded_ = outcome.body.size();
    if (dataFormat == URLLoaderDataFormat::BINARY) {
        data_ = Value::bytes(std::move(outcome.body));
    } else {
        std::string_view text(reinterpret_cast<const char*>(outcome.body.data()), outcome.body.size());
        data_ = Value(files::withoutByteOrderMark(text));
    }
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

}  // namespace rt
