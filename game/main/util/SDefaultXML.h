#pragma once

#include <array>
#include <optional>
#include <string_view>

// Built-in copies of the configuration and of the English, German, French and Russian text
// files. The start-up loader takes one of them, by the file's relative path, when a file of
// kind "xml" cannot be loaded or parsed. The copies hold less than the shipped files: the
// configuration lists four languages and the text files fewer ids.
//
// The documents are UTF-8 XML text; the loader parses them like loaded files, keeping whitespace.
struct SDefaultXML {
    struct Entry {
        std::string_view path;      // relative path, as listed in the configuration
        std::string_view document;  // the document's XML text
    };

    static const std::array<Entry, 5> LIST;

    // The document of the first entry whose path equals relativePath exactly (case-sensitive,
    // no normalisation of separators or of a leading "/"), or nothing.
    static std::optional<std::string_view> getXMLFile(std::string_view relativePath);
};
