#pragma once
// Loads a picture by address and reports, on the main thread, "complete" (bitmapData() is then set)
// or "ioError" (errorText() says why).
//
// Addresses: "app-storage:/path" is a file of the storage directory; "app:/path" or a plain relative
// path one of the application directory (both as rt/Files.h confines them); "http://..." and "https://..." go through the HTTP hook
// (setHttpFetch), by default the runtime's URL loader. Paths are confined to their directory.
// Files are read and every picture decoded on a background thread, so that no frame waits for them;
// the event comes on a later pass of the main loop (rt/MainLoop.h), never from inside load(). A new
// load() supersedes one still under way. Keep the loader in a std::shared_ptr: a loader destroyed
// before its result arrives gets no event.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "rt/EventDispatcher.h"
#include "rt/IOErrorEvent.h"
#include "rt/PictureDecoder.h"
#include "rt/Value.h"

namespace rt {

class PictureLoader : public EventDispatcher {
public:
    static constexpr std::string_view IO_ERROR = IOErrorEvent::IO_ERROR;  // dispatched as an IOErrorEvent

    // HOOK for the HTTP client: fetch the address and call `done` once, with the body or nothing on
    // failure, from any thread. Without a hook, web addresses fail with an ioError.
    using HttpDone = std::function<void(std::optional<Bytes> body)>;
    using HttpFetch = std::function<void(const std::string& url, HttpDone done)>;
    static void setHttpFetch(HttpFetch fetch);
    // The hook installed at start: the runtime's URL loader (rt/URLLoader.h).
    static HttpFetch defaultHttpFetch();

    explicit PictureLoader(PictureLimits limits = {}) { settings_.limits = limits; }

    // Pictures wider or higher than this many pixels arrive scaled down to it on that side (smoothed,
    // on the background thread), so that they hold no more pixels than they are shown with.
    void reduceTo(int width, int height) {
        settings_.reducedWidth = width;
        settings_.reducedHeight = height;
    }

    void load(std::string_view address);

    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmapData_; }
    const std::string& errorText() const { return errorText_; }

private:
    using Outcome = std::variant<std::shared_ptr<BitmapData>, std::string>;  // the picture or the error

    static void deliverLater(std::weak_ptr<EventDispatcher> self, std::uint64_t loadNumber,
                             std::function<Outcome()> work);
    void deliver(std::uint64_t loadNumber, Outcome outcome);
    struct Settings {
        PictureLimits limits;
        int reducedWidth = 0;  // 0: as decoded
        int reducedHeight = 0;
    };
    static Outcome fromBytes(const std::string& address, const std::optional<Bytes>& bytes, const std::string& error,
                             const Settings& settings);

    Settings settings_;
    std::shared_ptr<BitmapData> bitmapData_;
    std::string errorText_;
    std::uint64_t loadNumber_ = 0;
};

}  // namespace rt
