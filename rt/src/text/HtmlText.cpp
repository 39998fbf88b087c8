/*
 * Turns text with a few tags into formatted spans, and escapes plain text for the way back.
 * HtmlReader goes through the input once, hands the inside of each tag to TagReader and keeps a
 * stack of open tags, whose top holds the complete format for the text that follows. Broken markup
 * does not stop the reading: a '<' without a later '>' and an unknown entity come out as ordinary
 * characters.
 */
#include "text/HtmlText.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "rt/Trace.h"
#include "text/Utf8.h"

namespace rt {
namespace {

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case

    // The first of repeated attributes wins. The pointer leads into this tag, so it is valid no
    // longer than the tag is.
    const std::string* attribute(std::string_view wanted) const {
        for (const auto& [name, value] : attributes) {
            if (name == wanted) return &value;
        }
        return nullptr;
    }
};

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Reads what stands between '<' and '>'. It keeps a view, so the text must outlive the reader.
class TagReader {
public:
    explicit TagReader(std::string_view inside) : text_(inside) {}

    Tag read() {
        Tag tag;
        skipBlanks();
        if (peek() == '/') {
            tag.closing = true;
            ++at_;
        }
        tag.name = lowerCase(word());
        while (true) {
            skipBlanks();
            // A slash ends the attributes, so "br/" and "br /" both read as a plain br.
            if (at_ >= text_.size() || peek() == '/') break;
            std::string name = lowerCase(word());
            if (name.empty()) {
                // Steps over a character that cannot start a name, such as a stray quote; without
                // this the loop would stand still.
                ++at_;
                continue;
            }
            skipBlanks();
            std::string value;
            if (peek() == '=') {
                ++at_;
                skipBlanks();
                value = attributeValue();
            }
            tag.attributes.emplace_back(std::move(name), std::move(value));
        }
        return tag;
    }

private:
    // Gives a zero character at the end, so callers can compare without checking the bounds.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void skipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    std::string_view word() {
        auto start = at_;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-')) ++at_;
        return text_.substr(start, at_ - start);
    }
    std::string attributeValue() {
        char quote = peek();
        if (quote == '"' || quote == '\'') {
            auto end = text_.find(quote, at_ + 1);
            // With no closing quote, the rest of the tag becomes the value.
            if (end == std::string_view::npos) end = text_.size();
            std::string value(text_.substr(at_ + 1, end - at_ - 1));
            // In that case end + 1 would lie past the text, and a later substr from there would
            // throw.
            at_ = std::min(end + 1, text_.size());
            return value;
        }
        // An unquoted value runs to the next blank, so the slashes in href=a/b belong to it.
        auto start = at_;
        while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<std::uint32_t> parseColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    else if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be hex digits, six at most, so the value fits 24 bits. "#FF8000" gives
    // 0xFF8000; "#12G" and a bare "#" give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.size() > 6) return std::nullopt;
    return value;
}

// With a current size of 12, "+2" gives 14, "-2" gives 10 and "20" gives 20.
std::optional<double> parseSize(std::string_view text, double current) {
    bool relative = text.starts_with('+') || text.starts_with('-');
    double sign = text.starts_with('-') ? -1 : 1;
    if (relative) text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as a negated comparison so that NaN, which from_chars accepts as "nan", is refused
    // along with a second minus sign as in "--2".
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0)) return std::nullopt;
    return relative ? current + sign * value : value;
}

// The format an opening tag lays over the current one; nothing for a tag outside the subset.
std::optional<TextFormat> formatOf(const Tag& tag, const TextFormat& current) {
    TextFormat format;
    if (tag.name == "b") {
        format.bold = true;
    } else if (tag.name == "font") {
        // A colour or size that cannot be parsed leaves its property unset, as if the attribute
        // were absent.
        if (auto color = tag.attribute("color")) format.color = parseColor(*color);
        if (auto size = tag.attribute("size")) format.size = parseSize(*size, current.resolved().size.value());
        if (auto face = tag.attribute("face")) format.font = *face;
    } else if (tag.name == "a") {
        // Without an href the format stays empty but is still returned, so the tag is opened and
        // its closing tag finds a partner.
        if (auto href = tag.attribute("href")) format.url = *href;
    } else {
        return std::nullopt;
    }
    return format;
}

// Takes the name without '&' and ';'. Both "#65" and "#x41" give 'A'.
std::optional<char32_t> parseEntity(std::string_view name) {
    static const std::pair<std::string_view, char32_t> named[] = {
        {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}};
    for (auto [entity, c] : named) {
        if (name == entity) return c;
    }
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    bool hex = name[1] == 'x' || name[1] == 'X';
    auto digits = name.substr(hex ? 2 : 1);
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // Zero and anything above 0x10FFFF, the last Unicode code point, are refused, as are leftover
    // characters after the digits.
    if (error != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 0x10FFFF) {
        return std::nullopt;
    }
    return static_cast<char32_t>(value);
}

class HtmlReader {
public:
    // The base format sits at the bottom of the stack under an empty name and is not removed, so
    // open_.back() is valid throughout.
    explicit HtmlReader(const TextFormat& base) { open_.push_back({"", base}); }

    std::vector<StyledSpan> read(std::string_view html) {
        std::size_t at = 0;
        while (at < html.size()) {
            if (html[at] == '<' && html.find('>', at) != std::string_view::npos) {
                auto end = html.find('>', at);
                onTag(TagReader(html.substr(at + 1, end - at - 1)).read());
                at = end + 1;
            } else if (html[at] == '&') {
                at = onAmpersand(html, at);
            } else {
                // Searching from at + 1 takes in a lone '<' at the current position, so the loop
                // moves on: "a < b" is read as "a " and "< b". Cutting at ASCII characters cannot
                // split a UTF-8 sequence.
                auto end = std::min(html.find_first_of("<&", at + 1), html.size());
                appendText(utf8::decode(html.substr(at, end - at)));
                at = end;
            }
        }
        // Moves the spans out, so a reader serves for one call.
        return std::move(spans_);
    }

private:
    struct OpenTag {
        std::string name;
        TextFormat format;
    };

    void onTag(const Tag& tag) {
        if (tag.name == "br") {
            // <br> and <br/> both break the line, while </br> adds nothing.
            if (!tag.closing) appendText(U"\n");
        } else if (tag.closing) {
            close(tag.name);
        } else if (auto format = formatOf(tag, open_.back().format)) {
            // The entry stores the merged format, not just the tag's own part, so closing a tag
            // needs no recalculation.
            open_.push_back({tag.name, open_.back().format.overlaidWith(*format)});
        } else {
            trace("TextField: HTML tag <" + tag.name + "> is not supported; its content is kept as text");
        }
    }

    // Closes the innermost open tag of that name and every tag opened inside it.
    void close(const std::string& name) {
        // Stops at index 1 to spare the base entry. With base, b, font and a open, closing font
        // leaves base and b; a name that is not open changes nothing.
        for (auto i = open_.size(); i-- > 1;) {
            if (open_[i].name == name) {
                open_.resize(i);
                return;
            }
        }
    }

    std::size_t onAmpersand(std::string_view html, std::size_t at) {
        auto end = html.find(';', at);
        // The limit keeps a far-off semicolon from being searched for an entity. The longest hex
        // code point still fits: in "&#x10FFFF;" the distance is 9.
        if (end != std::string_view::npos && end - at <= 10) {
            if (auto c = parseEntity(html.substr(at + 1, end - at - 1))) {
                appendText(std::u32string(1, *c));
                return end + 1;
            }
        }
        // Consumes the ampersand alone; the characters after it are read as usual, so "&foo;"
        // appears as written.
        appendText(U"&");
        return at + 1;
    }

    void appendText(std::u32string text) {
        const auto& format = open_.back().format;
        // Joins pieces of equal format: "a&amp;b" arrives in three parts and leaves as one span.
        if (!spans_.empty() && spans_.back().format == format) {
            spans_.back().text += text;
        } else {
            spans_.push_back({std::move(text), format});
        }
    }

    std::vector<OpenTag> open_;
    std::vector<StyledSpan> spans_;
};

}  // namespace

std::vector<StyledSpan> parseHtmlSubset(std::string_view html, const TextFormat& base) {
    return HtmlReader(base).read(html);
}

// Works byte by byte, which suits UTF-8 because the replaced characters are all ASCII.
std::string escapeAsHtml(std::string_view text) {
    std::string result;
    for (char c : text) {
        switch (c) {
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '&': result += "&amp;"; break;
            case '\n': result += "<br>"; break;
            default: result += c;
        }
    }
    return result;
}

}  // namespace rt
