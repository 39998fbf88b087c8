#pragma once
// The load of one file for the start-up loader; one instance serves every file in turn.
//
// Each Load ends in exactly one of two events, which carry nothing (the listener reads the getters):
// EVENT_COMPLETE, or EVENT_ERROR when the file cannot be read or decoded. Both come on a later
// main-loop pass; a load that cannot start (an unknown kind) raises EVENT_ERROR at once, inside
// Load, and a listener may start the next Load from there.
//
// Kinds: "xml" and "text" load the file as UTF-8 text, "data" as bytes, "sound" as a sound decoded
// whole into memory (WAV, OGG or MP3), "img" as a picture (PNG or JPEG). Text, bytes and the bytes
// of a sound go through the runtime's URL loader, pictures through its picture loader; both take a
// path relative to the application directory, an "app:/" or "app-storage:/" address, or a URL.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "rt/EventDispatcher.h"
#include "rt/Value.h"
#include "rt/Xml.h"

namespace rt {
class Bitmap;
class PictureLoader;
class Sound;
class URLLoader;
}  // namespace rt

// What a loaded file gives: nothing, a parsed document (its root element), a text, bytes, a sound
// ready to play or a picture as a display object.
using FileContent = std::variant<std::monostate, rt::XmlNode, std::string, std::shared_ptr<const rt::Bytes>,
                                 std::shared_ptr<rt::Sound>, std::shared_ptr<rt::Bitmap>>;

class SLoadData : public rt::EventDispatcher {
public:
    static constexpr std::string_view FILE_XML = "xml";
    static constexpr std::string_view FILE_DATA = "data";
    static constexpr std::string_view FILE_TEXT = "text";
    static constexpr std::string_view FILE_SOUND = "sound";
    static constexpr std::string_view FILE_IMAGE = "img";

    static constexpr std::string_view EVENT_COMPLETE = "EVENT_COMPLETE";
    static constexpr std::string_view EVENT_ERROR = "EVENT_ERROR";

    // Starts loading the file at path (relative to the application directory, or a URL) as the kind
    // given; drops the previous load.
    void Load(std::string path, std::string id, std::string type);

    // The loaded file: for "xml" a document parsed anew on every call (nothing when the text does
    // not parse), for "text" the text, for "data" the bytes, for "sound" the sound, for "img" a new
    // bitmap of the picture on every call. Nothing before the load has completed.
    FileContent getData() const;

    // The arguments of the last Load.
    const std::string& getID() const { return iID; }
    const std::string& getPath() const { return iPath; }
    const std::string& getType() const { return iType; }

    // Removes every listener and drops the load in flight.
    void Free();

private:
    // Makes and starts the loader the kind needs; false when the kind is unknown.
    bool start();
    void startTransfer(bool asText);
    void startPicture();
    // The bytes of a sound have arrived: they are decoded next.
    void decodeSound();
    // Completion of the loader runs onComplete, its failure ends the load with EVENT_ERROR.
    void listen(rt::EventDispatcher& loader, std::function<void()> onComplete);
    void finish(std::string_view eventType);
    void dropLoad();

    std::string iPath;
    std::string iID;
    std::string iType;
    bool iComplete = false;
    // At most one is set, by kind.
    std::shared_ptr<rt::URLLoader> iLoader;
    std::shared_ptr<rt::Sound> iSound;
    std::shared_ptr<rt::PictureLoader> iPictureLoader;
};
