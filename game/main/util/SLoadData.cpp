/*
 * Runs one file load at a time on a loader chosen by kind and turns its outcome into an event.
 * Load clears the previous loaders, start picks the new one, and success and failure both lead to
 * finish, which sets the flag getData depends on. A sound takes two stages: the URL loader fetches
 * its bytes, then an rt::Sound decodes them and its completion ends the load. The loader that
 * finished stays held, because getData reads the result out of it.
 */
#include "main/util/SLoadData.h"

#include <initializer_list>
#include <utility>

#include "main/util/SConfig.h"
#include "rt/Bitmap.h"
#include "rt/IOErrorEvent.h"
#include "rt/PictureLoader.h"
#include "rt/Sound.h"
#include "rt/URLLoader.h"

void SLoadData::Load(std::string path, std::string id, std::string type) {
    iPath = std::move(path);
    iID = std::move(id);
    iType = std::move(type);
    // Clearing first makes getData return nothing while the new load runs and leaves no loader of
    // another kind set.
    dropLoad();
    if (!SConfig::USE_NETWORK || !start()) finish(EVENT_ERROR);  // the listener may start the next load
}

bool SLoadData::start() {
    const bool asText = iType == FILE_XML || iType == FILE_TEXT;
    if (asText || iType == FILE_DATA || iType == FILE_SOUND) startTransfer(asText);
    else if (iType == FILE_IMAGE) startPicture();
    else return false;
    return true;
}

void SLoadData::startTransfer(bool asText) {
    iLoader = std::make_shared<rt::URLLoader>();
    iLoader->dataFormat = asText ? rt::URLLoaderDataFormat::TEXT : rt::URLLoaderDataFormat::BINARY;
    listen(*iLoader, [this] { iType == FILE_SOUND ? decodeSound() : finish(EVENT_COMPLETE); });
    iLoader->load(rt::URLRequest(iPath));
}

void SLoadData::startPicture() {
    iPictureLoader = std::make_shared<rt::PictureLoader>();
    listen(*iPictureLoader, [this] { finish(EVENT_COMPLETE); });
    iPictureLoader->load(iPath);
}

void SLoadData::decodeSound() {
    // Emptying iLoader keeps a single loader set during decoding, while the local pointer keeps
    // the transfer and its bytes alive for loadBytes.
    const auto transfer = std::exchange(iLoader, nullptr);
    transfer->removeAllEventListeners();
    iSound = std::make_shared<rt::Sound>();
    listen(*iSound, [this] { finish(EVENT_COMPLETE); });
    iSound->loadBytes(transfer->data().asBytes());
}

void SLoadData::listen(rt::EventDispatcher& loader, std::function<void()> onComplete) {
    loader.addEventListener(rt::Event::COMPLETE, [onComplete = std::move(onComplete)](rt::Event&) { onComplete(); });
    loader.addEventListener(rt::IOErrorEvent::IO_ERROR, [this](rt::Event&) { finish(EVENT_ERROR); });
}

void SLoadData::finish(std::string_view eventType) {
    iComplete = eventType == EVENT_COMPLETE;
    const std::initializer_list<rt::EventDispatcher*> loaders{iLoader.get(), iSound.get(), iPictureLoader.get()};
    for (auto* loader : loaders) {
        // Unhooked before the event goes out, so a loader that has ended cannot end the load a
        // second time.
        if (loader) loader->removeAllEventListeners();
    }
    rt::Event event(eventType);
    // The dispatch comes last because a listener may call Load from it, which replaces the fields
    // used above.
    dispatchEvent(event);
}

FileContent SLoadData::getData() const {
    if (!iComplete) return {};
    if (iType == FILE_SOUND) return iSound;
    if (iType == FILE_IMAGE) return std::make_shared<rt::Bitmap>(iPictureLoader->bitmapData());
    const rt::Value& data = iLoader->data();
    if (data.isBytes()) return std::make_shared<const rt::Bytes>(data.asBytes());
    if (!data.isString()) return {};
    if (iType == FILE_TEXT) return data.asString();
    auto document = rt::xml::parse(data.asString());
    return document ? FileContent(*document) : FileContent();
}

void SLoadData::Free() {
    removeAllEventListeners();
    dropLoad();
}

void SLoadData::dropLoad() {
    iComplete = false;
    iLoader.reset();
    iSound.reset();
    iPictureLoader.reset();
}
