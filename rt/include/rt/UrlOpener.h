#pragma once
// Opening an address in the browser or the mail program.
//
// openUrl takes only http, https and mailto addresses (the scheme in any case), of at most kMaxUrlLength
// bytes and without control characters; anything else is refused with a trace line. The address goes
// to the installed opener as one argument, never through a shell.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

inline constexpr std::size_t kMaxUrlLength = 4096;

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands a checked address to the system; true when it took it.
    virtual bool open(const std::string& url) = 0;

    // The installed back end; the desktop's until one is installed.
    static UrlOpener& instance();
    static void install(std::unique_ptr<UrlOpener> opener);
};

// Checks the address, then opens it with the installed opener; true when it was opened.
bool openUrl(std::string_view url);

// SDL_OpenURL.
std::unique_ptr<UrlOpener> makeDesktopUrlOpener();

// Records the addresses it was given.
class FakeUrlOpener final : public UrlOpener {
public:
    std::vector<std::string> opened;

    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace rt
