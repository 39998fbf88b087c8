#pragma once
// Loads the answer to a URLRequest as text or bytes, without ever blocking the main loop.
//
// HTTP goes through libcurl's multi interface, polled once per loop pass, so every event arrives on the
// main thread between frames. Files by address (rt/Files.h) are read on the next pass. Events, in order:
//   progress     (ProgressEvent) whenever more bytes have arrived since the last one;
//   httpStatus   (HTTPStatusEvent) once a server has answered;
//   complete     (Event::COMPLETE) with data() holding the text (UTF-8, a byte-order mark removed) or the
//                bytes, as dataFormat asks;
//   ioError      (IOErrorEvent) instead of complete on any failure: a status outside 200-299, a refused
//                address, a connect or total time-out, a body over the cap, a missing file. Each failure
//                also writes a trace line "[URLLoader] <url>: <reason>".
// Only http and https are spoken, also for redirects, which are followed up to kMaxRedirects times.
//
// Several loaders may be in flight at once; their events come in the order their transfers finish.
// Each load() has an identity (loadId()); a new load() or close() supersedes the load before it, whose
// events are never delivered. Destroying a loader closes it.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "rt/EventDispatcher.h"
#include "rt/URLRequest.h"
#include "rt/Value.h"

namespace rt {

struct LoadOutcome;

enum class URLLoaderDataFormat { TEXT, BINARY };

struct HttpLimits {
    std::int64_t connectTimeoutMs = 10'000;
    std::int64_t totalTimeoutMs = 30'000;
    std::size_t maxBodyBytes = 16u << 20;
};

class URLLoader : public EventDispatcher {
public:
    using LoadId = std::uint64_t;
    static constexpr int kMaxRedirects = 3;

    URLLoader();
    ~URLLoader() override;

    URLLoaderDataFormat dataFormat = URLLoaderDataFormat::TEXT;
    HttpLimits limits;

    void load(const URLRequest& request);
    void close();

    // The identity of the current load; 0 before the first and after close().
    LoadId loadId() const { return loadId_; }
    // A string or bytes after complete; undefined otherwise.
    const Value& data() const { return data_; }
    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }

private:
    void startHttp(const URLRequest& request);
    void startLocal(const std::string& url);
    void reportProgress(LoadId id, std::uint64_t loaded, std::uint64_t total);
    void finish(LoadId id, const std::string& url, LoadOutcome outcome);
    bool isCurrent(LoadId id) const { return id != 0 && id == loadId_; }

    LoadId loadId_ = 0;
    std::uint64_t transfer_ = 0;
    Value data_;
    std::uint64_t bytesLoaded_ = 0;
    std::uint64_t bytesTotal_ = 0;
    // Lets a task posted for a local load see whether this loader still exists.
    std::shared_ptr<URLLoader*> self_;
};

}  // namespace rt
