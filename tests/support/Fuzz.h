#pragma once
// Fuzzing of the readers of outside data. A fuzz test is an ordinary GoogleTest that hands a campaign to
// fuzz::run; two drivers run the same tests with the same checks:
//   - the mutation driver (tests/fuzz/MutationDriver.cpp), linked into the suites, runs a fixed number
//     of deterministic mutations in every build, the sanitizer build included;
//   - the libFuzzer driver (tests/fuzz/LibFuzzerDriver.cpp), built with clang in build-fuzz/, fuzzes
//     one campaign for as long as asked, guided by coverage, under the sanitizers (scripts/fuzz).
//
// A target takes one input, hands it to the reader under test, checks what must hold for any input
// with the usual EXPECT macros, and answers whether the reader accepted the input. Both drivers first
// replay every file of <folder>/regressions: inputs that once failed, each to pass for good. Then they
// mutate those and the files of <folder>/seeds, a small corpus of valid inputs, with the campaign's
// dictionary. An input that fails a check, or crashes under the sanitizers, is written to
// <build>/artefacts/fuzz-failures/ and named in the output, ready to be copied into the regression
// folder.
//
// The mutation driver feeds the regressions, the seeds, then mutations of them: one to four stacked bit
// flips, interesting bytes, inserted, erased, repeated and overwritten spans, cuts, splices of two
// inputs and tokens of the dictionary. The mutations follow from a fixed random seed, so every run
// tries the same inputs and a failure repeats; the first input that fails a check ends the run and is
// printed in hex. Environment: ZORBINTH_FUZZ_RUNS=n asks for n mutations per target instead of each
// target's default, ZORBINTH_FUZZ_SEED=s for another sequence of mutations.
//
// A reader joins with a folder of seeds and one test; say, for a list of ads in XML:
//   TEST(Fuzz, AdList) {
//       fuzz::run({.name = "ad-list", .folder = fuzz::folder("game", "ad-list"), .dictionary = fuzz::kXmlTokens,
//                  .target = [](fuzz::Input input) { return readAdList(fuzz::text(input)).has_value(); }});
//   }
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Input = std::span<const std::uint8_t>;
using Bytes = std::vector<std::uint8_t>;

struct Campaign {
    // Names the target in reports and failure files.
    std::string name;
    // Holds the folders seeds/ and regressions/.
    std::filesystem::path folder;
    // Tokens of the input format worth inserting whole (markers, tags, keywords).
    std::vector<std::string> dictionary;
    // Whether the reader accepted the input; checks properties with EXPECT macros.
    std::function<bool(Input)> target;
    // Mutations of the mutation driver when ZORBINTH_FUZZ_RUNS does not say; sized so that a target
    // takes about a second under the sanitizers.
    std::size_t runs = 3000;
    // Mutants grow no longer than this.
    std::size_t maxSize = 8192;
    // Flags the libFuzzer driver passes for this target, each with its reason beside the campaign;
    // flags on the command line still win.
    std::vector<std::string> libFuzzerFlags{};
};

// What a run did, as both drivers count and report it.
struct Report {
    std::size_t executions = 0;
    std::size_t accepted = 0;

    void count(bool wasAccepted) {
        ++executions;
        accepted += wasAccepted ? 1 : 0;
    }
    // "[fuzz] amf3: 20005 executions (15000 accepted) from 3 seeds and 2 regressions in 950 ms"
    std::string summary(std::string_view campaign, std::size_t seeds, std::size_t regressions,
                        std::chrono::steady_clock::duration elapsed) const;
};

// Runs the campaign with this program's driver and reports its executions, and how many the reader
// accepted, on the standard output.
void run(const Campaign& campaign);

// tests/<suite>/fuzz/<name> in the source tree.
std::filesystem::path folder(std::string_view suite, std::string_view name);

struct NamedInput {
    std::string name;
    Bytes bytes;
};

// The files of a folder by name, none when it does not exist.
std::vector<NamedInput> filesIn(const std::filesystem::path& folder);

// The input as text, byte for byte.
inline std::string_view text(Input input) { return {reinterpret_cast<const char*>(input.data()), input.size()}; }

// Pieces of XML that readers of XML documents meet: declarations, tags, entities, CDATA, comments.
extern const std::vector<std::string> kXmlTokens;

}  // namespace fuzz
