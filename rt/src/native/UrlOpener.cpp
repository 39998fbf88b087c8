/*
 * Hands web and mail addresses to the desktop's own opener. openUrl checks the address first and
 * only then passes it to the installed service, which by default starts xdg-open as a child
 * process. A false result means nothing was started; a failure noticed after the start comes
 * through the callback, on the main loop.
 */
#include "rt/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "Installed.h"
#include "rt/MainLoop.h"
#include "rt/Trace.h"

namespace rt {
namespace {

Installed<UrlOpener> installed(makeDesktopUrlOpener);

bool hasAllowedScheme(std::string_view url) {
    std::string lower(url.substr(0, url.find(':') + 1));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "http:" || lower == "https:" || lower == "mailto:";
}

bool hasControlCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// The address as a trace line may show it: cut short, control characters masked.
std::string printable(std::string_view url) {
    std::string shown(url.substr(0, 200));
    std::replace_if(shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, '?');
    return shown;
}

extern "C" char** environ;

void failOnNextPass(UrlOpener::Failed failed) {
    if (failed) MainLoop::instance().post(std::move(failed));
}

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url, Failed failed) override {
        std::string program = "xdg-open";
        std::string address = url;
        // posix_spawnp wants writable strings, hence the local copies. The address travels as one
        // argument, with no shell command line built from it.
        char* argv[] = {program.data(), address.data(), nullptr};
        pid_t child = 0;
        // posix_spawnp returns the error number itself, so strerror is given that and not errno.
        if (int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
            trace("[UrlOpener] cannot start xdg-open for " + printable(url) + ": " + std::strerror(error));
            return false;
        }
        // xdg-open may wait for the program it starts: its status is awaited on a thread of its own.
        std::thread([child, failed = std::move(failed), shown = printable(url)]() mutable {
            int status = 0;
            if (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
            MainLoop::instance().post([failed = std::move(failed), shown = std::move(shown)] {
                trace("[UrlOpener] xdg-open could not open " + shown);
                if (failed) failed();
            });
        }).detach();
        return true;
    }
};

}  // namespace

UrlOpener& UrlOpener::instance() { return installed.get(); }

void UrlOpener::install(std::unique_ptr<UrlOpener> opener) { installed.install(std::move(opener)); }

bool FakeUrlOpener::open(const std::string& url, Failed failed) {
    opened.push_back(url);
    if (failsLater) failOnNextPass(std::move(failed));
    return !refuses;
}

bool openUrl(std::string_view url, UrlOpener::Failed failed) {
    // The first rule broken names the refusal, so an overlong address is reported as that whatever
    // else it contains.
    const char* refusal = url.size() > kMaxUrlLength ? "too long"
                          : hasControlCharacter(url) ? "control character"
                          : !hasAllowedScheme(url)   ? "not http, https or mailto"
                                                     : nullptr;
    if (refusal) {
        trace("[UrlOpener] refused (" + std::string(refusal) + "): " + printable(url));
        return false;
    }
    return UrlOpener::instance().open(std::string(url), std::move(failed));
}

std::unique_ptr<UrlOpener> makeDesktopUrlOpener() { return std::make_unique<DesktopUrlOpener>(); }

}  // namespace rt
