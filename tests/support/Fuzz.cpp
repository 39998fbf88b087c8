/*
 * Supplies the fuzz drivers with their shared parts: XML tokens, the report line, the corpus
 * folders and the loading of their files.
 */
#include "support/Fuzz.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fuzz {

// Mixes valid pieces with broken ones, such as an unknown entity, a null character reference and
// the byte FF, which never occurs in UTF-8.
const std::vector<std::string> kXmlTokens = {
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<", ">", "</", "/>", "=\"", "\"", "'", "&amp;", "&lt;", "&#0;",
    "&#x10FFFF;", "&unknown;", "<![CDATA[", "]]>", "<!--", "-->", "<!DOCTYPE a [<!ENTITY e \"x\">]>", "\xEF\xBB\xBF",
    " ", "\n", "\t", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xFF", "\\n", "xmlns:ns2=\"urn:x\"", "ns2:"};

std::string Report::summary(std::string_view campaign, std::size_t seeds, std::size_t regressions,
                            std::chrono::steady_clock::duration elapsed) const {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return "[fuzz] " + std::string(campaign) + ": " + std::to_string(executions) + " executions (" +
           std::to_string(accepted) + " accepted) from " + std::to_string(seeds) + " seeds and " +
           std::to_string(regressions) + " regressions in " + std::to_string(milliseconds) + " ms";
}

std::filesystem::path folder(std::string_view suite, std::string_view name) {
    return std::filesystem::path(ZORBINTH_SOURCE_DIR) / "tests" / suite / "fuzz" / name;
}

std::vector<NamedInput> filesIn(const std::filesystem::path& folder) {
    std::vector<NamedInput> inputs;
    std::error_code error;
    // With the error code, a missing folder yields an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps line endings as stored, so a saved failure replays byte for byte.
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.push_back({entry.path().filename().string(), Bytes(std::istreambuf_iterator<char>(in), {})});
    }
    // Directory order is unspecified; sorting gives every run the same input order, which
    // repeatable mutations depend on.
    std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return inputs;
}

}  // namespace fuzz
