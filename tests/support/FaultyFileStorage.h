#pragma once
// The file back end with failures on demand, for what a test run as root cannot make a real disk do: a
// read that fails on a file that is there (an I/O error, a file of another owner), a rename refused
// (a read-only folder, a full disk).
#include <set>
#include <string>

#include "engine/core/OFileSystemANDROID.h"
#include "rt/Trace.h"

class FaultyFileStorage final : public OFileSystemANDROID {
public:
    // Names whose reads fail; the reason that renames give, none when they work.
    static inline std::set<std::string, std::less<>> unreadable;
    static inline std::string renameFailure;

    static void reset() {
        unreadable.clear();
        renameFailure.clear();
    }

protected:
    rt::Value _readFile(std::string_view name, std::string_view kind) override {
        if (!unreadable.contains(name)) return OFileSystemANDROID::_readFile(name, kind);
        rt::trace("Error in read File: " + std::string(name) + " (Input/output error)");
        return nullptr;
    }
    bool _renameFile(std::string_view from, std::string_view to) override {
        if (renameFailure.empty()) return OFileSystemANDROID::_renameFile(from, to);
        rt::trace("[Files] rename " + std::string(from) + " to " + std::string(to) + ": " + renameFailure);
        return false;
    }
};
