#pragma once
// The default storage back end: each file name is an entry of the local object store, whose member
// "iData" holds the value as it was given, whatever its kind. It has no files, so it resolves no
// path. Only the storage facade makes it.
#include "engine/core/OFileSystem.h"

class OFileSystemSharedObject final : public OFileSystem {
protected:
    bool _saveFile(std::string_view name, std::string_view kind, const rt::Value& value) override;
    rt::Value _readFile(std::string_view name, std::string_view kind) override;
    bool _exists(std::string_view name) override;
    // Puts the value into the entry of the new name, then empties the old entry.
    bool _renameFile(std::string_view from, std::string_view to) override;
};
