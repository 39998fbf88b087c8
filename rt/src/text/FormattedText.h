#pragma once
// The characters of a text field with the format of each one. Characters are Unicode code points;
// positions count them. Neighbours usually share one format object, so runs are cheap to find.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/TextFormat.h"
#include "text/HtmlText.h"

namespace rt {

class FormattedText {
public:
    using RunVisitor = std::function<void(std::size_t begin, std::size_t end, const TextFormat& format)>;

    const std::u32string& chars() const { return chars_; }
    std::size_t size() const { return chars_.size(); }
    bool empty() const { return chars_.empty(); }

    void assign(std::u32string_view text, const TextFormat& format);
    void assign(const std::vector<StyledSpan>& spans);
    void insert(std::size_t at, std::u32string_view text, const TextFormat& format);
    // Removes [begin, end), clamped to the text.
    void erase(std::size_t begin, std::size_t end);
    // Lays the format over each character of [begin, end), clamped to the text.
    void applyFormat(const TextFormat& format, std::size_t begin, std::size_t end);
    // The properties every character of [begin, end) shares; `fallback` for an empty range.
    TextFormat commonFormat(std::size_t begin, std::size_t end, const TextFormat& fallback) const;
    // Calls the visitor for each stretch of characters of one format, in order.
    void forEachRun(const RunVisitor& visit) const;

private:
    using FormatRef = std::shared_ptr<const TextFormat>;

    std::u32string chars_;
    std::vector<FormatRef> formats_;  // one per character
};

}  // namespace rt
