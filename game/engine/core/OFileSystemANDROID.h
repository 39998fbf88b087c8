#pragma once
// The file back end: files in the program's storage directory (rt::files' storage root).
//
// A byte array is stored as its bytes, a text as its UTF-8 bytes (no byte-order mark, length or
// terminator), any other value as one AMF 3 value. Saving creates the missing folders above the
// file and replaces the file atomically, so a failed save leaves the old file whole. Failures are
// traced as "Error in save File: <name> (<reason>)" and "Error in read File: <name> (<reason>)".
#include "engine/core/OFileSystem.h"

class OFileSystemANDROID final : public OFileSystem {
protected:
    bool _saveFile(std::string_view name, std::string_view kind, const rt::Value& value) override;
    rt::Value _readFile(std::string_view name, std::string_view kind) override;
    std::optional<std::string> _resolvePath(std::string_view path) override;
};
