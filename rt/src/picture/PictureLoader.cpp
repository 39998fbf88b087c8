#include "rt/PictureLoader.h"

#include "rt/Files.h"
#include "rt/MainLoop.h"
#include "rt/Trace.h"

namespace rt {
namespace {

PictureLoader::HttpFetch httpFetch = PictureLoader::defaultHttpFetch();

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

void PictureLoader::setHttpFetch(HttpFetch fetch) { httpFetch = std::move(fetch); }

void PictureLoader::load(std::string_view address) {
    auto number = ++loadNumber_;
    bitmapData_.reset();
    errorText_.clear();
    std::string where(address);
    if (!isWebAddress(where)) {
        deliverLater(number, [this, where] {
            auto file = files::parseAddress(where);
            if (!file) return Outcome(where + ": not an address of a file");
            return fromBytes(where, files::readBytes(file->first, file->second, limits_.maxBytes), "cannot be read");
        });
        return;
    }
    if (!httpFetch) {
        deliverLater(number, [where] { return Outcome(where + ": no HTTP client to fetch it"); });
        return;
    }
    std::weak_ptr<EventDispatcher> self = weak_from_this();
    httpFetch(where, [self, number, where](std::optional<Bytes> body) {
        MainLoop::instance().post([self, number, where, body = std::move(body)] {
            if (auto alive = self.lock()) {
                auto& loader = static_cast<PictureLoader&>(*alive);
                loader.deliver(number, loader.fromBytes(where, body, "the download failed"));
            }
        });
    });
}

void PictureLoader::deliverLater(std::uint64_t loadNumber, std::function<Outcome()> work) {
    std::weak_ptr<EventDispatcher> self = weak_from_this();
    MainLoop::instance().post([self, loadNumber, work = std::move(work)] {
        if (auto alive = self.lock()) static_cast<PictureLoader&>(*alive).deliver(loadNumber, work());
    });
}

PictureLoader::Outcome PictureLoader::fromBytes(const std::string& address, const std::optional<Bytes>& bytes,
                                                const std::string& error) const {
    if (!bytes) return address + ": " + error;
    if (auto picture = decodePicture(*bytes, address, limits_)) return picture;
    return address + ": not a picture that can be shown";
}

void PictureLoader::deliver(std::uint64_t loadNumber, Outcome outcome) {
    if (loadNumber != loadNumber_) return;  // superseded by a later load
    if (auto* picture = std::get_if<std::shared_ptr<BitmapData>>(&outcome)) {
        bitmapData_ = std::move(*picture);
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
    } else {
        errorText_ = std::get<std::string>(outcome);
        trace("PictureLoader: " + errorText_);
        IOErrorEvent failed(errorText_);
        dispatchEvent(failed);
    }
}

}  // namespace rt
