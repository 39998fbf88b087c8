#pragma once
// The storage facade: every persistent value of the game goes through one back end, chosen once at
// start with init<BackEnd>() and kept for the run. A call made before any init fixes the default,
// the local object store (OFileSystemSharedObject), and a later init changes nothing; so the program
// chooses the file back end before anything touches storage.
//
// A file name is a path relative to the back end's storage, with "/" between folders. No operation
// throws: a failed save or rename answers false and a failed read null, each after a trace line; a
// name that was never saved reads as null without one.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rt/Value.h"

class OFileSystem {
public:
    // The data kinds: a byte array, a UTF-8 text, or any value in AMF 3.
    static constexpr std::string_view DATATYPE_BYTEARRAY = "datatype_bytearray";
    static constexpr std::string_view DATATYPE_STRING = "datatype_string";
    static constexpr std::string_view DATATYPE_OBJECT = "datatype_object";

    virtual ~OFileSystem() = default;

    // Makes a BackEnd the back end for the run, unless there is one already.
    template <class BackEnd>
    static void init() {
        if (!backEnd()) backEnd() = std::make_unique<BackEnd>();
    }
    static bool saveFile(std::string_view name, std::string_view kind, const rt::Value& value);
    static rt::Value readFile(std::string_view name, std::string_view kind);
    // Whether anything stands under the name, readable or not; with readFile this tells a file that
    // cannot be read from one that is not there.
    static bool exists(std::string_view name);
    // Moves what stands under one name to another, replacing what stood there, without reading it; false
    // when it cannot be moved (the file back end traces why).
    static bool renameFile(std::string_view from, std::string_view to);
    // The back end's address of the path inside its storage ("app-storage:/ad/"), whether or not
    // anything is there; nothing on a back end without files.
    static std::optional<std::string> resolvePath(std::string_view path);

    // Drops the back end, so the next call chooses again (test isolation).
    static void reset();

protected:
    virtual bool _saveFile(std::string_view name, std::string_view kind, const rt::Value& value);
    virtual rt::Value _readFile(std::string_view name, std::string_view kind);
    virtual bool _exists(std::string_view name);
    virtual bool _renameFile(std::string_view from, std::string_view to);
    virtual std::optional<std::string> _resolvePath(std::string_view path);

private:
    static std::unique_ptr<OFileSystem>& backEnd();
    // The back end, made the default one when none was chosen.
    static OFileSystem& current();
};
