// The libFuzzer driver of the fuzz tests (see support/Fuzz.h), linked in place of the mutation driver
// into build-fuzz/fuzz_tests, which holds every fuzz test of the suites. One test is one target:
//
//   build-fuzz/fuzz_tests --gtest_filter=SaveFuzz.* [libFuzzer flags] [inputs...]
//
// The test sets up its fixture and hands its campaign to run(), which replays the regressions and then
// hands the target to libFuzzer. Without inputs on the command line, libFuzzer fuzzes the seeds and the
// regressions, and the corpus it grows in build-fuzz/fuzz/<name>/corpus from one run to the next; given
// files, it runs just those, which replays a failure found earlier. An input that fails a check ends
// the program with abort(), so that libFuzzer keeps it as it keeps an input that crashes, leaks or
// hangs: as build-fuzz/artefacts/fuzz-failures/<name>-crash-<sha1> (or -leak-, -timeout-), named in
// its output. libFuzzer ends the program itself once done, with the test still running; the summary
// is printed on the way out.
#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/Fuzz.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t* data, std::size_t size));

namespace fuzz {
namespace {

// The command line without GoogleTest's flags: the program, libFuzzer's flags and inputs.
std::vector<std::string> commandLine;

// The campaign being run, what is fed to it, and what it did so far.
struct Run {
    const Campaign* campaign = nullptr;
    std::string source;
    Report report;
    std::size_t seeds = 0;
    std::size_t regressions = 0;
    std::chrono::steady_clock::time_point started;

    std::string summary() const {
        return report.summary(campaign->name, seeds, regressions, std::chrono::steady_clock::now() - started);
    }
};
Run active;

void say(const char* what) {
    std::fprintf(stderr, "[fuzz] %s: %s %s\n", active.campaign->name.c_str(), active.source.c_str(), what);
}

int testOneInput(const std::uint8_t* data, std::size_t size) {
    active.report.count(active.campaign->target({data, size}));
    if (::testing::Test::HasFailure()) {
        say("fails its checks");
        std::abort();
    }
    return 0;
}

void nameTheCrashingInput() { say("crashes"); }

void printSummary() { std::printf("%s\n", active.summary().c_str()); }

// A token as a line of libFuzzer's dictionary format: quoted, with \\, \" and \xNN escapes.
std::string dictionaryLine(std::string_view token) {
    std::string line = "\"";
    for (unsigned char c : token) {
        if (c == '\\' || c == '"') {
            line += '\\';
            line += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            line += static_cast<char>(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            line += escape;
        }
    }
    return line + "\"\n";
}

std::vector<std::string> libFuzzerArguments(const Campaign& campaign) {
    const auto work = std::filesystem::path(ZORBINTH_FUZZ_WORK_DIR) / campaign.name;
    const auto failures = std::filesystem::path(ZORBINTH_ARTEFACTS_DIR) / "fuzz-failures";
    std::filesystem::create_directories(work / "corpus");
    std::filesystem::create_directories(failures);
    std::vector<std::string> arguments{
        commandLine.front(), "-max_len=" + std::to_string(campaign.maxSize),
        "-timeout=10",  // seconds: an input that takes this long hangs
        "-artifact_prefix=" + (failures / campaign.name).string() + "-"};
    if (!campaign.dictionary.empty()) {
        std::ofstream dictionary(work / "dictionary");
        for (const auto& token : campaign.dictionary) dictionary << dictionaryLine(token);
        arguments.push_back("-dict=" + (work / "dictionary").string());
    }
    arguments.insert(arguments.end(), campaign.libFuzzerFlags.begin(), campaign.libFuzzerFlags.end());
    // Flags given later win, so the command line's override the defaults above.
    arguments.insert(arguments.end(), commandLine.begin() + 1, commandLine.end());
    const auto isInput = [](const std::string& argument) { return !argument.starts_with('-'); };
    const bool inputsGiven = std::any_of(commandLine.begin() + 1, commandLine.end(), isInput);
    if (!inputsGiven) {
        // libFuzzer adds what it finds to the first folder only.
        const auto& folder = campaign.folder;
        for (const auto& corpus : {work / "corpus", folder / "seeds", folder / "regressions"}) {
            if (std::filesystem::is_directory(corpus)) arguments.push_back(corpus.string());
        }
    }
    return arguments;
}

}  // namespace

void run(const Campaign& campaign) {
    if (::testing::UnitTest::GetInstance()->test_to_run_count() != 1) {
        ADD_FAILURE() << "libFuzzer runs one campaign per program: choose its test with --gtest_filter";
        return;
    }
    const auto regressions = filesIn(campaign.folder / "regressions");
    active = {.campaign = &campaign,
              .seeds = filesIn(campaign.folder / "seeds").size(),
              .regressions = regressions.size(),
              .started = std::chrono::steady_clock::now()};
    __sanitizer_set_death_callback(nameTheCrashingInput);
    for (const auto& [name, bytes] : regressions) {
        active.source = "the regression " + name;
        testOneInput(bytes.data(), bytes.size());
    }
    active.source = "libFuzzer's input";
    std::atexit(printSummary);

    auto arguments = libFuzzerArguments(campaign);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    char** argvData = argv.data();
    LLVMFuzzerRunDriver(&argc, &argvData, testOneInput);
}

}  // namespace fuzz

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    fuzz::commandLine.assign(argv, argv + argc);
    return RUN_ALL_TESTS();
}
