/*
 * Keeps one static text table that AddStrings fills and the lookups read through find, which also
 * reports missing ids. Line breaks are converted once, on storing, so lookups return finished
 * text.
 */
#include "engine/utils/SStrings.h"

#include <cstdio>

#include "rt/Trace.h"

namespace {

std::string twoDigits(int value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return digits;
}

}  // namespace

// The pointer leads into the table, so it must not be kept across reset; the public lookups copy
// the text at once.
const std::string* SStrings::find(std::string_view id) {
    const auto entry = iStringTable.find(std::string(id));
    if (entry != iStringTable.end()) return &entry->second;
    rt::trace("ERROR -> STRINGS NOT FOUND -> ID -> " + std::string(id));
    return nullptr;
}

void SStrings::AddStrings(const rt::XmlNode& document) {
    for (const auto& text : document.children("text")) iStringTable[text.attribute("id")] = newLinesApply(text.text());
}

std::string SStrings::getString(std::string_view id) {
    const std::string* text = find(id);
    return text ? *text : std::string();
}

std::vector<std::string> SStrings::stringToArray(std::string_view id) {
    const std::string* text = find(id);
    if (!text) return {};
    // Starting with one part makes an empty text give one empty part, and "a;;b" gives "a", "" and
    // "b".
    std::vector<std::string> parts(1);
    for (const char c : *text) {
        if (c == ';') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

std::string SStrings::replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) return std::string(text);
    std::string result;
    std::size_t from = 0;
    for (auto found = text.find(pattern); found != std::string_view::npos; found = text.find(pattern, from)) {
        result.append(text.substr(from, found - from)).append(replacement);
        // The search resumes behind the match, so replacing "aa" by "b" in "aaa" gives "ba".
        from = found + pattern.size();
    }
    return result.append(text.substr(from));
}

std::string SStrings::newLinesApply(std::string_view text) { return replace(text, "\\n", "\n"); }

std::string SStrings::TimeToString(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    return (hours > 0 ? std::to_string(hours) + ":" : std::string()) + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
}
