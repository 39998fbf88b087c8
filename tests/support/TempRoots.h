/*
 * Points the rt::files roots at two empty directories for the length of one test. SetUp names a
 * scratch folder after the running test, creates both directories in it and only then sets the
 * roots; TearDown undoes this in reverse. A derived fixture with its own SetUp must call this one
 * first, since the path helpers read the folder made there.
 */
#pragma once
// A fresh application and storage folder for each test, removed afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "rt/Files.h"
#include "support/TempFolder.h"

class TempRoots : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a '/', which would nest the folder.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        // The suite's name is not part of the folder's, but the process id TempFolder appends
        // keeps test programs running side by side apart.
        base_.emplace("test-" + name);
        std::filesystem::create_directories(appDir());
        std::filesystem::create_directories(storageDir());
        rt::files::setRoots(appDir(), storageDir());
    }
    void TearDown() override {
        rt::files::setRoots({}, {});
        base_.reset();
    }

    std::filesystem::path base() const { return base_->path(); }
    std::filesystem::path appDir() const { return base() / "app"; }
    std::filesystem::path storageDir() const { return base() / "storage"; }

    static void put(const std::filesystem::path& file, const std::string& content) {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the content is written out
        // before put returns.
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string contentOf(const std::filesystem::path& file) {
        // A file that cannot be opened reads as an empty string, just like an empty file.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::optional<TempFolder> base_;
};
