#pragma once
// Facts about the machine and the run.
//
// What comes from the machine (operating system, preferred languages, memory, wall clock) is asked of
// an installed SystemSource: the desktop's by default, a FakeSystemSource in tests. What the host knows
// (screen size, launch parameters) it sets at start. The runtime's language code is, unless set, the
// first preferred language cut to two lower-case letters ("en" when there is none).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

class SystemSource {
public:
    virtual ~SystemSource() = default;
    // The operating system's name and release, such as "Linux 6.1.0-18-amd64".
    virtual std::string operatingSystem() const = 0;
    // Language tags, most preferred first, such as {"de-DE", "en"}.
    virtual std::vector<std::string> preferredLanguages() const = 0;
    // Resident memory of the process, in bytes.
    virtual std::uint64_t processMemory() const = 0;
    // Wall-clock time in milliseconds since 1970 (UTC).
    virtual double epochMs() const = 0;
};

// uname; SDL's preferred locales, else the locale variables LANG, LC_ALL, LC_MESSAGES and LANGUAGE;
// /proc/self/statm; the system clock.
std::unique_ptr<SystemSource> makeDesktopSystemSource();

// Fixed answers, set by the test.
class FakeSystemSource final : public SystemSource {
public:
    std::string os = "Linux 6.1.0-test";
    std::vector<std::string> languages = {"en-US"};
    std::uint64_t memory = 64u << 20;
    double epoch = 1.7e12;

    std::string operatingSystem() const override { return os; }
    std::vector<std::string> preferredLanguages() const override { return languages; }
    std::uint64_t processMemory() const override { return memory; }
    double epochMs() const override { return epoch; }
};

// The facts, as one static class.
struct System {
    System() = delete;

    static void install(std::unique_ptr<SystemSource> source);
    // Back to the desktop source, with nothing set (test isolation).
    static void reset();

    static std::string os();
    static std::vector<std::string> preferredLanguages();
    static std::string language();
    // Overrides the language code; "" goes back to the one derived from the preferred languages.
    static void setLanguage(std::string code);
    // The program's version from the build, never empty.
    static std::string version();
    static ScreenSize screenSize();
    static void setScreenSize(ScreenSize size);
    static std::uint64_t processMemory();
    static const std::map<std::string, std::string>& launchParameters();
    static void setLaunchParameters(std::map<std::string, std::string> parameters);
    static double epochMs();
};

}  // namespace rt
