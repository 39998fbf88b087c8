#pragma once
// A storage back end in memory, for runs of many saves that need no disk: every name holds the value
// last saved under it.
#include <map>
#include <string>

#include "engine/core/OFileSystem.h"

class MemoryStorage final : public OFileSystem {
public:
    static inline std::map<std::string, rt::Value, std::less<>> files;

protected:
    bool _saveFile(std::string_view name, std::string_view, const rt::Value& value) override {
        files.insert_or_assign(std::string(name), value);
        return true;
    }
    rt::Value _readFile(std::string_view name, std::string_view) override {
        auto found = files.find(name);
        return found == files.end() ? rt::Value(nullptr) : found->second;
    }
    bool _exists(std::string_view name) override { return files.contains(name); }
    bool _renameFile(std::string_view from, std::string_view to) override {
        auto found = files.find(from);
        if (found == files.end()) return false;
        rt::Value value = found->second;
        files.erase(found);
        files.insert_or_assign(std::string(to), value);
        return true;
    }
};
