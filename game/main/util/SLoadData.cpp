#include "main/util/SLoadData.h"

#include "main/util/SConfig.h"
#include "rt/IOErrorEvent.h"
#include "rt/URLLoader.h"

void SLoadData::Load(std::string path, std::string id, std::string type) {
    iPath = std::move(path);
    iID = std::move(id);
    iType = std::move(type);
    iLoader.reset();

    const bool asText = iType == FILE_XML || iType == FILE_TEXT;
    if (!SConfig::USE_NETWORK || !(asText || iType == FILE_DATA)) {
        finish(EVENT_ERROR);
        return;  // the listener may have started the next load already
    }
    iLoader = std::make_shared<rt::URLLoader>();
    iLoader->dataFormat = asText ? rt::URLLoaderDataFormat::TEXT : rt::URLLoaderDataFormat::BINARY;
    iLoader->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { finish(EVENT_COMPLETE); });
    iLoader->addEventListener(rt::IOErrorEvent::IO_ERROR, [this](rt::Event&) { finish(EVENT_ERROR); });
    iLoader->load(rt::URLRequest(iPath));
}

void SLoadData::finish(std::string_view eventType) {
    if (iLoader) iLoader->removeAllEventListeners();
    rt::Event event(eventType);
    dispatchEvent(event);
}

FileContent SLoadData::getData() const {
    if (!iLoader) return {};
    const rt::Value& data = iLoader->data();
    if (data.isBytes()) return std::make_shared<const rt::Bytes>(data.asBytes());
    if (!data.isString()) return {};
    if (iType == FILE_TEXT) return data.asString();
    auto document = rt::xml::parse(data.asString());
    return document ? FileContent(*document) : FileContent();
}

void SLoadData::Free() {
    removeAllEventListeners();
    iLoader.reset();
}
