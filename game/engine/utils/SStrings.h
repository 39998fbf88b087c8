#pragma once
// The text table of the current language, and small text operations.
//
// Texts are looked up by id. Merging a language's text document stores each of its texts under its
// id, replacing what an earlier language stored there; ids the document lacks keep their earlier
// text, so a language whose file lacks an id goes on showing that id's text of the language before.
// A missing id is no error: it gives "" and a trace line.
//
// In a text document the two characters backslash and "n" stand for a line break; that is the only
// escape, so "\'" stays a backslash and an apostrophe. The blanks at the edges of a text belong to it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rt/Xml.h"

struct SStrings {
    SStrings() = delete;

    // Merges a text document (root element holding `text` elements with an `id`); an empty node
    // changes nothing. Within one document the later of two equal ids wins.
    static void AddStrings(const rt::XmlNode& document);
    // The text of the id, or "" with the trace line "ERROR -> STRINGS NOT FOUND -> ID -> <id>".
    static std::string getString(std::string_view id);
    // The text of the id split at every ";"; an empty list, with the trace line, for a missing id.
    static std::vector<std::string> stringToArray(std::string_view id);

    // Every occurrence of pattern, found from the left without overlap, replaced; inserted text is
    // not searched again. An empty pattern leaves the text as it is.
    static std::string replace(std::string_view text, std::string_view pattern, std::string_view replacement);
    // Every backslash followed by "n" becomes a line feed.
    static std::string newLinesApply(std::string_view text);
    // "m:ss"-style clock text: hours and ":" only from one hour on, then minutes and seconds in two
    // digits each: 59 gives "00:59", 3725 gives "1:02:05".
    static std::string TimeToString(int seconds);

    // Drops every text (test isolation).
    static void reset() { iStringTable.clear(); }

private:
    // The stored text, or null after writing the trace line.
    static const std::string* find(std::string_view id);

    static inline std::unordered_map<std::string, std::string> iStringTable;
};
