#pragma once
// The file back end: files in the program's storage directory (rt::files' storage root).
//
// A byte array is stored as its bytes, a text as its UTF-8 bytes (no byte-order mark, length or
// terminator), any other value as one AMF 3 value. Saving creates the missing folders above the
// file and replaces the file atomically, so a failed save leaves the old file whole. Failures are
// traced as "Error in save File: <name> (<reason>)" and "Error in read File: <name> (<reason>)". A
// file larger than 16 MiB, far above any file the game writes, is not read.
//
// Symbolic links inside the storage directory are never followed: one standing at a name reads as no
// file, with a trace line, and a save under that name replaces the link itself. The storage
// directory may itself be reached through a link.
#include "engine/core/OFileSystem.h"

class OFileSystemANDROID : public OFileSystem {
public:
    // Opening the storage removes what saves cut short left in it.
    OFileSystemANDROID();

protected:
    bool _saveFile(std::string_view name, std::string_view kind, const rt::Value& value) override;
    rt::Value _readFile(std::string_view name, std::string_view kind) override;
    bool _exists(std::string_view name) override;
    bool _renameFile(std::string_view from, std::string_view to) override;
    std::optional<std::string> _resolvePath(std::string_view path) override;
};
