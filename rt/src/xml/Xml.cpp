/*
 * Parses XML with pugixml and exposes the tree through small node values. Each node made here
 * pairs the shared document with a raw pointer into it, so the tree outlives parse() for as long
 * as a node holds it. Lookups on an empty node give empty results, which lets calls be chained
 * without checks.
 */
#include "rt/Xml.h"

#include <pugixml.hpp>

#include <atomic>

#include "rt/Files.h"

namespace rt {
namespace {

// One setting for the whole process, read when parse() starts; trees already parsed keep the text
// they have.
std::atomic<bool> keepWhitespace{false};

bool isText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

class StringWriter final : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

}  // namespace

std::string XmlNode::name() const { return pugi::xml_node(node_).name(); }

std::string XmlNode::localName() const {
    // Cuts at the first colon: "a:b" gives "b", and a name without a colon is returned whole.
    std::string qualified = name();
    auto colon = qualified.find(':');
    return colon == std::string::npos ? qualified : qualified.substr(colon + 1);
}

std::string XmlNode::attribute(std::string_view name) const {
    // The copy supplies the terminating NUL that a string_view may lack. A missing attribute reads
    // as an empty string, so hasAttribute() is needed to tell it from an empty one.
    return pugi::xml_node(node_).attribute(std::string(name).c_str()).value();
}

bool XmlNode::hasAttribute(std::string_view name) const {
    return !pugi::xml_node(node_).attribute(std::string(name).c_str()).empty();
}

// Joins only the direct text and CDATA children: "x", then an element containing "y", then "z"
// gives "xz".
std::string XmlNode::text() const {
    std::string content;
    for (const auto& child : pugi::xml_node(node_).children()) {
        if (isText(child)) content += child.value();
    }
    return content;
}

std::vector<XmlNode> XmlNode::children() const {
    std::vector<XmlNode> elements;
    for (const auto& child : pugi::xml_node(node_).children()) {
        if (child.type() == pugi::node_element) elements.push_back(XmlNode(document_, child.internal_object()));
    }
    return elements;
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> elements;
    const std::string wanted(name);  // the range keeps a pointer to the name while it runs
    for (const auto& child : pugi::xml_node(node_).children(wanted.c_str())) {
        elements.push_back(XmlNode(document_, child.internal_object()));
    }
    return elements;
}

XmlNode XmlNode::child(std::string_view name) const {
    pugi::xml_node found = pugi::xml_node(node_).child(std::string(name).c_str());
    return found ? XmlNode(document_, found.internal_object()) : XmlNode();
}

std::string XmlNode::toXmlString() const {
    if (!node_) return {};
    StringWriter writer;
    pugi::xml_node(node_).print(writer, "", pugi::format_raw | pugi::format_no_declaration);
    // A member is not moved implicitly on return, so without std::move the string would be copied.
    return std::move(writer.text);
}

namespace xml {

Result<XmlNode> parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    text = files::withoutByteOrderMark(text);
    // With the setting on, text made only of whitespace is kept as well. With it off, such text is
    // dropped and other text loses its leading and trailing whitespace.
    unsigned options = pugi::parse_default | (keepsWhitespace() ? pugi::parse_ws_pcdata : pugi::parse_trim_pcdata);
    // load_buffer copies the input, so the caller's text need not outlive this call.
    pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        return Result<XmlNode>::failure(std::string("XML: ") + parsed.description() + " at offset " +
                                        std::to_string(parsed.offset));
    }
    int roots = 0;
    // Comments and declarations at the top level are not counted. A document with no element has
    // already failed to load above.
    for (const auto& child : document->children()) roots += child.type() == pugi::node_element;
    if (roots != 1) return Result<XmlNode>::failure("XML: more than one root element");
    // Taken before the shared pointer is moved away; the move leaves the document itself in place,
    // so the pointer stays valid.
    pugi::xml_node_struct* root = document->document_element().internal_object();
    return XmlNode(std::move(document), root);
}

void setKeepWhitespace(bool keep) { keepWhitespace = keep; }

bool keepsWhitespace() { return keepWhitespace; }

}  // namespace xml
}  // namespace rt
