#pragma once
// A deterministic mutation fuzzer for the readers of outside data, run as ordinary tests in every
// build, the sanitizer build included.
//
// A target takes one input, hands it to the reader under test, checks what must hold for any input
// with the usual EXPECT macros, and answers whether the reader accepted the input. The driver feeds
// it, in this order:
//   1. every file of <folder>/regressions: inputs that once failed, each to pass for good;
//   2. every file of <folder>/seeds: a small corpus of valid inputs;
//   3. mutations of those inputs: one to four stacked bit flips, interesting bytes, inserted, erased,
//      repeated and overwritten spans, cuts, splices of two inputs and tokens of the dictionary.
// The mutations follow from a fixed random seed, so every run tries the same inputs and a failure
// repeats. The first input that fails a check ends the run; it is printed in hex and written to
// <build>/artefacts/fuzz-failures/<name>-<hash>, ready to be copied into the regression folder. In
// the sanitizer build an input that crashes the program is written there as well.
//
// Environment: ZORBINTH_FUZZ_RUNS=n asks for n mutations per target instead of each target's default
// (a longer run on request), ZORBINTH_FUZZ_SEED=s for another sequence of mutations.
//
// A reader joins with a folder of seeds and one test; say, for a list of ads in XML:
//   TEST(Fuzz, AdList) {
//       fuzz::run({.name = "ad-list", .folder = fuzz::folder("game", "ad-list"), .dictionary = fuzz::kXmlTokens,
//                  .target = [](fuzz::Input input) { return readAdList(fuzz::text(input)).has_value(); }});
//   }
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
    // Mutations when ZORBINTH_FUZZ_RUNS does not say; sized so that a target takes about a second
    // under the sanitizers.
    std::size_t runs = 3000;
    // Mutants grow no longer than this.
    std::size_t maxSize = 8192;
};

// Runs the campaign and reports its executions, and how many the reader accepted, on the standard
// output and as the test's properties.
void run(const Campaign& campaign);

// tests/<suite>/fuzz/<name> in the source tree.
std::filesystem::path folder(std::string_view suite, std::string_view name);

// The input as text, byte for byte.
inline std::string_view text(Input input) { return {reinterpret_cast<const char*>(input.data()), input.size()}; }

// Pieces of XML that readers of XML documents meet: declarations, tags, entities, CDATA, comments.
extern const std::vector<std::string> kXmlTokens;

}  // namespace fuzz
