#pragma once
// A scratch folder of its own for the running test program, removed with everything in it at the end.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

class TempFolder {
public:
    explicit TempFolder(std::string_view purpose)
        : path_(std::filesystem::temp_directory_path() /
                ("zorbinth-" + std::string(purpose) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
