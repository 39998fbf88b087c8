#pragma once
// Opening an address in the browser or the mail program.
//
// openUrl takes only http, https and mailto addresses (the scheme in any case), of at most kMaxUrlLength
// bytes and without control characters; anything else is refused with a trace line. The address goes
// to the installed opener as one argument, never through a shell. An opener that took the address may
// still fail afterwards (the desktop's opening program finds no browser or mail program): then `failed`
// runs on a later loop pass.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

inline constexpr std::size_t kMaxUrlLength = 4096;

class UrlOpener {
public:
    using Failed = std::function<void()>;

    virtual ~UrlOpener() = default;
    // Hands a checked address to the system; true when it took it.
    virtual bool open(const std::string& url, Failed failed) = 0;

    // The installed back end; the desktop's until one is installed.
    static UrlOpener& instance();
    static void install(std::unique_ptr<UrlOpener> opener);
};

// Checks the address, then opens it with the installed opener; true when the opener took it.
bool openUrl(std::string_view url, UrlOpener::Failed failed = {});

// xdg-open, found on the PATH and started without a shell; refuses at once where there is none, and
// reports its failure when it ends with a non-zero status.
std::unique_ptr<UrlOpener> makeDesktopUrlOpener();

// Records the addresses it was given; refuses them, or fails on the next loop pass, when told to.
class FakeUrlOpener final : public UrlOpener {
public:
    std::vector<std::string> opened;
    bool refuses = false;
    bool failsLater = false;

    bool open(const std::string& url, Failed failed) override;
};

}  // namespace rt
