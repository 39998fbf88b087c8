#pragma once
// Temporary application and storage folders, and a storage facade without a back end, for each test.
#include "engine/core/OFileSystem.h"
#include "rt/services/TempRoots.h"

class StorageRoots : public TempRoots {
protected:
    void SetUp() override {
        TempRoots::SetUp();
        OFileSystem::reset();
    }
    void TearDown() override {
        OFileSystem::reset();
        TempRoots::TearDown();
    }

    static rt::Bytes bytesOf(const std::string& text) { return rt::Bytes(text.begin(), text.end()); }
};
