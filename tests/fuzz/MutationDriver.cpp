// The mutation driver of the fuzz tests (see support/Fuzz.h): a fixed number of deterministic mutations
// per campaign, in every build of the suites.
#include "support/Fuzz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro and Clang through __has_feature. The feature test
// sits in an #if of its own because a preprocessor without __has_feature could not parse it on the
// same line as the defined() check.
#define ZORBINTH_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORBINTH_FUZZ_SANITIZED 1
#endif
#endif
#ifdef ZORBINTH_FUZZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace fuzz {

namespace {

using Clock = std::chrono::steady_clock;

// An unset or empty variable gives the fallback. Text that does not begin with a number reads as
// 0, so ZORBINTH_FUZZ_RUNS=abc asks for no mutants at all.
std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// 64-bit FNV-1a, relying on unsigned overflow to wrap. Unlike std::hash its result is fixed by the
// algorithm, so campaign seeds and failure file names stay the same from one build to the next.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 14695981039346656037ull) {
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string hex(Input bytes, std::size_t limit) {
    std::ostringstream out;
    for (std::size_t i = 0; i < std::min(bytes.size(), limit); ++i) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02x ", bytes[i]);
        out << digits;
    }
    if (bytes.size() > limit) out << "... (" << bytes.size() << " bytes)";
    return out.str();
}

std::filesystem::path failureFile(const std::string& campaign, Input bytes) {
    // Sixteen hex digits and the terminator. The name depends on the content alone, so the same
    // failing input found again lands on the same file.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(text(bytes))));
    return std::filesystem::path(ZORBINTH_ARTEFACTS_DIR) / "fuzz-failures" / (campaign + "-" + hash);
}

void keepFailure(const std::filesystem::path& file, Input bytes) {
    // Taking the error code keeps a folder that cannot be made from throwing, so the caller still
    // gets to report the failure itself.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// The input under test, for the sanitizers' last words.
struct Current {
    // Null while no target is running; keepCrashingInput() relies on this.
    const std::string* campaign = nullptr;
    Input bytes;
};
Current current;

#ifdef ZORBINTH_FUZZ_SANITIZED
// Called by the sanitizer runtime as it ends the process, when feed() can no longer return and
// report. A death outside a target, such as one at exit, has no input to keep.
void keepCrashingInput() {
    if (!current.campaign) return;
    auto file = failureFile(*current.campaign, current.bytes);
    keepFailure(file, current.bytes);
    std::fprintf(stderr, "[fuzz] the crashing input is kept as %s\n", file.c_str());
}
#endif

// Mutations in the manner of libFuzzer's, stacked up to four deep.
class Mutator {
public:
    // The dictionary is held by reference and must outlive the mutator.
    Mutator(std::uint64_t seed, const std::vector<std::string>& dictionary, std::size_t maxSize)
        : random_(seed), dictionary_(dictionary), maxSize_(maxSize) {}

    Bytes mutate(const Bytes& input, const Bytes& other) {
        Bytes bytes = input;
        // Half the mutants differ by one change, most of the rest by two or three.
        std::size_t changes = 1;
        while (changes < 4 && below(2)) ++changes;
        for (; changes > 0; --changes) once(bytes, other);
        // Cut only after the last change, so insertions may take the bytes past the limit in
        // between.
        if (bytes.size() > maxSize_) bytes.resize(maxSize_);
        return bytes;
    }

    // A number from 0 to bound - 1. A bound of 0 gives 0 without drawing from the generator.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(random_() % bound); }

private:
    void once(Bytes& bytes, const Bytes& other) {
        static constexpr std::uint8_t kInteresting[] = {0x00, 0x01, 0x02, 0x03, 0x06, 0x09, 0x0A, 0x0B,
                                                        0x20, 0x3C, 0x3E, 0x7F, 0x80, 0xBF, 0xFE, 0xFF};
        auto at = [&] { return below(bytes.size()); };
        // From 1 to 64 bytes, never past the end: with 10 bytes and from at 7 it gives 1 to 3.
        // Like at(), it needs bytes that are not empty.
        auto span = [&](std::size_t from) { return 1 + below(std::min<std::size_t>(bytes.size() - from, 64)); };
        const auto start = [&](std::size_t offset) { return bytes.begin() + static_cast<std::ptrdiff_t>(offset); };
        // Empty bytes have no offset to change, so only the two insertions, cases 5 and 6, are
        // drawn for them. Otherwise 0 to 10 are equally likely, 10 being the default case.
        switch (bytes.empty() ? 5 + below(2) : below(11)) {
            case 0: bytes[at()] ^= static_cast<std::uint8_t>(1u << below(8)); break;
            case 1: bytes[at()] = kInteresting[below(std::size(kInteresting))]; break;
            case 2: bytes[at()] = static_cast<std::uint8_t>(random_()); break;
            // Adding 0xFF takes one away modulo 256, so 0x00 becomes 0xFF.
            case 3: bytes[at()] += static_cast<std::uint8_t>(below(2) ? 1 : 0xFF); break;
            case 4: {
                std::size_t from = at();
                bytes.erase(start(from), start(from + span(from)));
                break;
            }
            case 5: {
                auto filler = static_cast<std::uint8_t>(random_());
                // The size plus one makes the end a possible place too, and the only one when
                // there are no bytes.
                bytes.insert(start(below(bytes.size() + 1)), 1 + below(4), filler);
                break;
            }
            case 6: {
                if (dictionary_.empty()) break;
                const std::string& token = dictionary_[below(dictionary_.size())];
                bytes.insert(start(below(bytes.size() + 1)), token.begin(), token.end());
                break;
            }
            case 7: {  // a span repeated elsewhere
                std::size_t from = at(), length = span(from);
                // Copied out first, since a vector may not insert a range of its own elements.
                Bytes copy(start(from), start(from + length));
                bytes.insert(start(below(bytes.size() + 1)), copy.begin(), copy.end());
                break;
            }
            case 8: {  // a span copied over another
                std::size_t from = at(), length = span(from), to = at();
                Bytes copy(start(from), start(from + length));
                // The length is kept: with 10 bytes, a span of 5 copied to offset 8 writes just 2.
                std::copy_n(copy.begin(), std::min(length, bytes.size() - to), start(to));
                break;
            }
            // Drops at least the last byte and may leave none, which the next change then meets as
            // empty bytes.
            case 9: bytes.resize(at()); break;
            default: {  // a splice: this input's head and the other's tail
                if (other.empty()) break;
                std::size_t cut = below(other.size());
                bytes.resize(at());
                bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(cut), other.end());
            }
        }
    }

    std::mt19937_64 random_;
    const std::vector<std::string>& dictionary_;
    std::size_t maxSize_;
};

// Feeds one input; false when it failed a check (the failure is reported and kept).
bool feed(const Campaign& campaign, Input bytes, std::string_view source, Report& report) {
    current = {&campaign.name, bytes};
    bool accepted = campaign.target(bytes);
    // Cleared at once, so that a later death is not blamed on this input.
    current = {};
    report.count(accepted);
    // HasFailure() covers the whole test, not just this input, so callers must stop at the first
    // false.
    if (!::testing::Test::HasFailure()) return true;
    auto file = failureFile(campaign.name, bytes);
    keepFailure(file, bytes);
    ADD_FAILURE() << "[fuzz] " << campaign.name << ": the input " << source << " fails; kept as " << file.string()
                  << "\n" << hex(bytes, 512);
    return false;
}

}  // namespace

void run(const Campaign& campaign) {
#ifdef ZORBINTH_FUZZ_SANITIZED
    __sanitizer_set_death_callback(keepCrashingInput);
#endif
    const auto started = Clock::now();
    Report report;
    const auto regressions = filesIn(campaign.folder / "regressions");
    const auto seeds = filesIn(campaign.folder / "seeds");
    // The mutants need a pool with something in it, as below(0) would still pick element 0.
    if (seeds.empty()) {
        ADD_FAILURE() << "no seeds in " << (campaign.folder / "seeds").string();
        return;
    }
    for (const auto& group : {&regressions, &seeds}) {
        for (const auto& [name, bytes] : *group) {
            if (!feed(campaign, bytes, name, report)) return;
        }
    }

    // Points into the two lists above, which must stay unchanged. Mutants are not added, so each
    // is at most four changes from a stored input.
    std::vector<const Bytes*> pool;
    for (const auto& group : {&regressions, &seeds}) {
        for (const auto& input : *group) pool.push_back(&input.bytes);
    }
    // Mixing in the name gives each campaign its own sequence under one shared seed.
    const std::uint64_t seed = environmentNumber("ZORBINTH_FUZZ_SEED", 20261227) ^ fnv1a(campaign.name);
    Mutator mutator(seed, campaign.dictionary, campaign.maxSize);
    const std::size_t runs = environmentNumber("ZORBINTH_FUZZ_RUNS", campaign.runs);
    for (std::size_t run = 0; run < runs; ++run) {
        Bytes mutant = mutator.mutate(*pool[mutator.below(pool.size())], *pool[mutator.below(pool.size())]);
        if (!feed(campaign, mutant, "mutant " + std::to_string(run), report)) return;
    }

    std::cout << report.summary(campaign.name, seeds.size(), regressions.size(), Clock::now() - started) << std::endl;
    ::testing::Test::RecordProperty("executions", static_cast<int>(report.executions));
    ::testing::Test::RecordProperty("accepted", static_cast<int>(report.accepted));
}

}  // namespace fuzz
