/*
 * Feeds argument lists to rt::CommandLine::parse and checks the result, which either lets the
 * program go on or tells it to stop. Without an exit status the options hold what was read, with
 * defaults for the rest. With one, the message holds what to show: status 0 goes with help and
 * version, 2 with a command line that cannot be used.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/HostOptions.h"
#include "rt/System.h"

namespace {

using Arguments = std::vector<std::string_view>;

TEST(CommandLine, ReadsWindowFlagsDirectoriesAndLaunchParameters) {
    // An option takes its value from the next argument. What has the form NAME=VALUE is a launch
    // parameter, split at the first equals sign, so "a=b=c" gives a the value "b=c" and
    // "cheatsEnabled=" gives an empty one.
    const Arguments arguments = {"--window", "800x600", "--fullscreen", "--data", "/opt/data", "--storage",
                                 "/tmp/s", "Lang=de", "cheatsEnabled=", "a=b=c", "--window", "1024x768"};
    auto line = rt::CommandLine::parse(arguments);
    EXPECT_EQ(line.exitStatus, std::nullopt);
    EXPECT_EQ(line.message, "");
    const auto& options = line.options;
    EXPECT_EQ(options.windowWidth, 1024);  // the last of a repeated option counts
    EXPECT_EQ(options.windowHeight, 768);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.dataDirectory, "/opt/data");
    EXPECT_EQ(options.storageDirectory, "/tmp/s");
    EXPECT_EQ(options.launchParameters,
              (std::map<std::string, std::string>{{"Lang", "de"}, {"cheatsEnabled", ""}, {"a", "b=c"}}));

    // An empty command line is valid and leaves the defaults in place.
    auto none = rt::CommandLine::parse(Arguments{});
    EXPECT_EQ(none.exitStatus, std::nullopt);
    EXPECT_EQ(none.options.windowWidth, rt::HostOptions::DEFAULT_WIDTH);
    EXPECT_EQ(none.options.windowHeight, rt::HostOptions::DEFAULT_HEIGHT);
    EXPECT_FALSE(none.options.fullscreen);
    EXPECT_TRUE(none.options.launchParameters.empty());
}

TEST(CommandLine, HelpVersionAndBadCommandLinesStopWithTheirStatusAndMessage) {
    const std::string usage = "Usage: zorbinth [OPTION]... [NAME=VALUE]...";
    const std::string windowSize = "zorbinth: --window needs a size WxH of 1 to 16384 pixels a side";
    struct Case {
        Arguments arguments;
        int exitStatus;
        std::string firstLine;
    };
    // Arguments are read from left to right and the first one that decides the outcome ends the
    // reading, so help wins after a good option but not after a bad one. A leading dash marks an
    // option even when an equals sign follows, which is why "--window=1024x768" is an unknown
    // option and not a launch parameter. A size needs two whole numbers in range with nothing
    // before, between or after them but the x.
    const Case cases[] = {
        {{"--help"}, 0, usage},
        {{"-h"}, 0, usage},
        {{"--window", "800x600", "Lang=de", "--help"}, 0, usage},
        {{"--version"}, 0, "zorbinth " + rt::System::version()},
        {{"--windw", "1024x768"}, 2, "zorbinth: unknown option \"--windw\""},
        {{"-x"}, 2, "zorbinth: unknown option \"-x\""},
        {{"--window=1024x768"}, 2, "zorbinth: unknown option \"--window=1024x768\""},
        {{"--fullscreen", "--bogus", "--help"}, 2, "zorbinth: unknown option \"--bogus\""},  // read in order
        {{"--window", "0x0"}, 2, windowSize + ", not \"0x0\""},
        {{"--window", "abc"}, 2, windowSize + ", not \"abc\""},
        {{"--window", "800"}, 2, windowSize + ", not \"800\""},
        {{"--window", "-5x600"}, 2, windowSize + ", not \"-5x600\""},
        {{"--window", "99999x600"}, 2, windowSize + ", not \"99999x600\""},
        {{"--window", "12ax600"}, 2, windowSize + ", not \"12ax600\""},
        {{"--window", "800x600x2"}, 2, windowSize + ", not \"800x600x2\""},
        {{"--window"}, 2, windowSize},
        {{"--storage"}, 2, "zorbinth: --storage needs a directory"},
        {{"--storage", ""}, 2, "zorbinth: --storage needs a directory"},
        {{"--data", "--fullscreen"}, 2, "zorbinth: --data needs a directory"},  // the value was forgotten
        {{"=value"}, 2, "zorbinth: unexpected argument \"=value\": launch parameters are NAME=VALUE"},
        {{"plain"}, 2, "zorbinth: unexpected argument \"plain\": launch parameters are NAME=VALUE"},
    };
    for (const auto& c : cases) {
        auto line = rt::CommandLine::parse(c.arguments);
        // Names the failing row by its first argument; the check for an empty list keeps the index
        // valid if such a row is added.
        const std::string shown = c.arguments.empty() ? "" : std::string(c.arguments[0]);
        EXPECT_EQ(line.exitStatus, c.exitStatus) << shown;
        // Help goes on for more lines, so only the first is compared. If there is no line break,
        // find gives npos and substr takes the whole message.
        EXPECT_EQ(line.message.substr(0, line.message.find('\n')), c.firstLine) << shown;
        if (c.exitStatus == 2) {
            // For a bad command line the whole text is fixed: the complaint, the usage line that
            // also opens the help, and the hint.
            EXPECT_EQ(line.message, c.firstLine + "\n" + usage + "\nTry \"zorbinth --help\" for more.\n");
        }
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndTheLaunchParametersTheGameReads) {
    // Looks for the entries as plain substrings, so the layout and wording of the help may change
    // as long as these names stay in it.
    const std::string help = rt::CommandLine::parse(Arguments{"--help"}).message;
    for (const char* entry : {"--window WxH", "--fullscreen", "--data DIR", "--storage DIR", "-h, --help",
                              "--version", "NAME=VALUE", "language", "Lang", "area", "cheatsEnabled",
                              "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen"}) {
        EXPECT_NE(help.find(entry), std::string::npos) << entry;
    }
}

}  // namespace
