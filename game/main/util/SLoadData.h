#pragma once
// The load of one file for the start-up loader; one instance serves every file in turn.
//
// Each Load ends in exactly one of two events, which carry nothing (the listener reads the getters):
// EVENT_COMPLETE, or EVENT_ERROR when the file cannot be read. Files are read through the runtime's
// URL loader, so both events come on a later main-loop pass; a load that cannot start (an unknown
// kind) raises EVENT_ERROR at once, inside Load, and a listener may start the next Load from there.
//
// Kinds: "xml" and "text" load the file as UTF-8 text, "data" as bytes. Sound and pictures are not
// offered at start-up: their kinds, like any unknown one, fail at once.
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "rt/EventDispatcher.h"
#include "rt/Value.h"
#include "rt/Xml.h"

namespace rt {
class URLLoader;
}

// What a loaded file gives: nothing, a parsed document (its root element), a text or bytes.
using FileContent = std::variant<std::monostate, rt::XmlNode, std::string, std::shared_ptr<const rt::Bytes>>;

class SLoadData : public rt::EventDispatcher {
public:
    static constexpr std::string_view FILE_XML = "xml";
    static constexpr std::string_view FILE_DATA = "data";
    static constexpr std::string_view FILE_TEXT = "text";

    static constexpr std::string_view EVENT_COMPLETE = "EVENT_COMPLETE";
    static constexpr std::string_view EVENT_ERROR = "EVENT_ERROR";

    // Starts loading the file at path (relative to the application directory, or a URL) as the kind
    // given; drops the previous load.
    void Load(std::string path, std::string id, std::string type);

    // The loaded file: for "xml" a document parsed anew on every call (nothing when the text does
    // not parse), for "text" the text, for "data" the bytes. Nothing when nothing was loaded.
    FileContent getData() const;

    // The arguments of the last Load.
    const std::string& getID() const { return iID; }
    const std::string& getPath() const { return iPath; }
    const std::string& getType() const { return iType; }

    // Removes every listener and drops the load in flight.
    void Free();

private:
    void finish(std::string_view eventType);

    std::string iPath;
    std::string iID;
    std::string iType;
    std::shared_ptr<rt::URLLoader> iLoader;
};
