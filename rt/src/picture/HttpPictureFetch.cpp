#include <set>

#include "rt/PictureLoader.h"

#include "rt/IOErrorEvent.h"
#include "rt/URLLoader.h"

namespace rt {

// Each transfer's loader is kept until it finishes (the dispatch holds it while its listener runs); the
// answer comes on the main loop, as the hook asks.
PictureLoader::HttpFetch PictureLoader::defaultHttpFetch() {
    return [](const std::string& url, PictureLoader::HttpDone done) {
        static std::set<std::shared_ptr<URLLoader>> inFlight;
        auto loader = std::make_shared<URLLoader>();
        loader->dataFormat = URLLoaderDataFormat::BINARY;
        inFlight.insert(loader);
        auto finish = [weak = std::weak_ptr<URLLoader>(loader), done](bool succeeded) {
            auto self = weak.lock();
            if (!self) return;
            done(succeeded ? std::optional<Bytes>(self->data().asBytes()) : std::nullopt);
            inFlight.erase(self);
        };
        loader->addEventListener(Event::COMPLETE, [finish](Event&) { finish(true); });
        loader->addEventListener(IOErrorEvent::IO_ERROR, [finish](Event&) { finish(false); });
        loader->load(URLRequest{url});
    };
}

}  // namespace rt
