/*
 * Looks up a built-in text by path and keeps its parsed root in a map that lasts for the whole
 * run. A path without a copy returns before the map is touched, so it leaves no entry behind.
 */
#include "main/util/BuiltInDocuments.h"

#include <cassert>
#include <map>

#include "main/util/SDefaultXML.h"

rt::XmlNode builtInDocument(std::string_view relativePath) {
    static std::map<const char*, rt::XmlNode> parsed;  // by the copy's text
    const auto text = SDefaultXML::getXMLFile(relativePath);
    if (!text) return {};
    // The key is the address of the text, not its characters. That works because the texts are
    // literals with a fixed address, so repeated requests for a path meet the same entry.
    auto [entry, isNew] = parsed.try_emplace(text->data());
    if (isNew) {
        auto document = rt::xml::parse(*text);
        assert(document && "a built-in copy does not parse");
        entry->second = *document;
    }
    return entry->second;
}
