#pragma once
// A fresh application and storage folder for each test, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "rt/Files.h"

class TempRoots : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = std::filesystem::temp_directory_path() /
                ("zorbinth-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(appDir());
        std::filesystem::create_directories(storageDir());
        rt::files::setRoots(appDir(), storageDir());
    }
    void TearDown() override {
        rt::files::setRoots({}, {});
        std::filesystem::remove_all(base_);
    }

    std::filesystem::path base() const { return base_; }
    std::filesystem::path appDir() const { return base_ / "app"; }
    std::filesystem::path storageDir() const { return base_ / "storage"; }

    static void put(const std::filesystem::path& file, const std::string& content) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string contentOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path base_;
};
