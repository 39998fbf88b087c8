#pragma once
// XML documents to read, on pugixml.
//
// Whitespace: by default, as the platform's XML does, the blanks at the edges of every text are trimmed
// and texts made only of whitespace are dropped. xml::setKeepWhitespace(true) makes every later parse in
// the process keep both: " Place: " keeps its blanks and a text of blanks stays a text. CDATA sections
// are kept as written in either mode.
//
// A parse fails when the text is not well-formed or has not exactly one root element (pugixml is
// lenient in small things: a lone "&" in a text is taken as written). A leading UTF-8
// byte-order mark is skipped. A DOCTYPE is skipped, never read: no DTD is loaded and no entity is
// expanded beyond XML's predefined ones and character references; any other entity reference stays in
// the text as written.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Result.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace rt {

class XmlNode;

namespace xml {

// The root element of the text, or why it does not parse.
Result<XmlNode> parse(std::string_view text);

void setKeepWhitespace(bool keep);
bool keepsWhitespace();

}  // namespace xml

// An element of a parsed document; it keeps its document alive. An empty node (a child that was not
// found) answers "" and nothing to every question.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return node_ != nullptr; }

    // The qualified name ("ns2:get-ads-response") and the name without its prefix.
    std::string name() const;
    std::string localName() const;

    // The attribute's value, "" when it is missing.
    std::string attribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;

    // The whole character content: every text and CDATA child joined in order.
    std::string text() const;

    // Element children, in document order: all, or those with this name.
    std::vector<XmlNode> children() const;
    std::vector<XmlNode> children(std::string_view name) const;
    // The first element child with this name, or an empty node.
    XmlNode child(std::string_view name) const;

    // The element as XML text, exactly as it stands (no indentation added, no declaration).
    std::string toXmlString() const;

private:
    friend Result<XmlNode> xml::parse(std::string_view text);
    XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
};

}  // namespace rt
