#include "rt/PictureLoader.h"

#include <cairo.h>

#include <algorithm>

#include "picture/PictureWorker.h"
#include "rt/Files.h"
#include "rt/MainLoop.h"
#include "rt/Trace.h"

namespace rt {
namespace {

PictureLoader::HttpFetch httpFetch = PictureLoader::defaultHttpFetch();

bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

// The picture scaled down to at most width x height pixels (0: that side as it is). Cairo alone, as
// it is safe on any thread for surfaces of its own.
std::shared_ptr<BitmapData> reduced(std::shared_ptr<BitmapData> picture, int width, int height) {
    const int toWidth = width > 0 ? std::min(width, picture->width()) : picture->width();
    const int toHeight = height > 0 ? std::min(height, picture->height()) : picture->height();
    if (toWidth == picture->width() && toHeight == picture->height()) return picture;
    auto smaller = std::make_shared<BitmapData>(toWidth, toHeight, picture->transparent(), 0);
    cairo_t* cr = cairo_create(smaller->surface());
    cairo_scale(cr, double(toWidth) / picture->width(), double(toHeight) / picture->height());
    cairo_set_source_surface(cr, picture->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);  // edges as opaque as the picture
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    smaller->markChanged();
    return smaller;
}

}  // namespace

void PictureLoader::setHttpFetch(HttpFetch fetch) { httpFetch = std::move(fetch); }

void PictureLoader::load(std::string_view address) {
    auto number = ++loadNumber_;
    bitmapData_.reset();
    errorText_.clear();
    std::string where(address);
    if (!isWebAddress(where)) {
        deliverLater(weak_from_this(), number, [where, settings = settings_] {
            auto file = files::parseAddress(where);
            if (!file) return Outcome(where + ": not an address of a file");
            return fromBytes(where, files::readBytes(file->first, file->second, settings.limits.maxBytes), "cannot be read",
                             settings);
        });
        return;
    }
    if (!httpFetch) {
        deliverLater(weak_from_this(), number, [where] { return Outcome(where + ": no HTTP client to fetch it"); });
        return;
    }
    std::weak_ptr<EventDispatcher> self = weak_from_this();
    httpFetch(where, [self, number, where, settings = settings_](std::optional<Bytes> body) {
        deliverLater(self, number, [where, settings, body = std::move(body)] {
            return fromBytes(where, body, "the download failed", settings);
        });
    });
}

// The work runs on the picture worker unless the loader is gone by then; its outcome comes back on the
// main loop.
void PictureLoader::deliverLater(std::weak_ptr<EventDispatcher> self, std::uint64_t loadNumber,
                                 std::function<Outcome()> work) {
    PictureWorker::instance().run([self = std::move(self), loadNumber, work = std::move(work)] {
        if (self.expired()) return;
        MainLoop::instance().post([self, loadNumber, outcome = work()] {
            if (auto alive = self.lock()) static_cast<PictureLoader&>(*alive).deliver(loadNumber, outcome);
        });
    });
}

// Runs on the picture worker; outside data never throws past it (a failed allocation is a failure).
PictureLoader::Outcome PictureLoader::fromBytes(const std::string& address, const std::optional<Bytes>& bytes,
                                                const std::string& error, const Settings& settings) {
    if (!bytes) return address + ": " + error;
    try {
        if (auto picture = decodePicture(*bytes, address, settings.limits)) {
            return reduced(std::move(picture), settings.reducedWidth, settings.reducedHeight);
        }
    } catch (const std::bad_alloc&) {
        return address + ": too large to decode";
    }
    return address + ": not a picture that can be shown";
}

void PictureLoader::deliver(std::uint64_t loadNumber, Outcome outcome) {
    if (loadNumber != loadNumber_) return;  // superseded by a later load
    if (auto* picture = std::get_if<std::shared_ptr<BitmapData>>(&outcome)) {
        // Stored before the dispatch so that listeners find the picture in place. The calling
        // task's shared_ptr keeps the loader alive even if a listener drops its last other owner.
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
