/*
 * Keeps two parallel arrays in step: the format at index i belongs to the character at index i, so
 * every change must touch both alike. Characters inserted in one call share a format object. That
 * is why pointers are compared first and the formats themselves only where the pointers differ.
 */
#include "text/FormattedText.h"

#include <algorithm>

namespace rt {

void FormattedText::assign(std::u32string_view text, const TextFormat& format) {
    chars_ = text;
    formats_.assign(text.size(), std::make_shared<const TextFormat>(format));
}

void FormattedText::assign(const std::vector<StyledSpan>& spans) {
    chars_.clear();
    formats_.clear();
    for (const auto& span : spans) insert(chars_.size(), span.text, span.format);
}

void FormattedText::insert(std::size_t at, std::u32string_view text, const TextFormat& format) {
    at = std::min(at, chars_.size());
    chars_.insert(at, text);
    formats_.insert(formats_.begin() + static_cast<std::ptrdiff_t>(at), text.size(),
                    std::make_shared<const TextFormat>(format));
}

void FormattedText::erase(std::size_t begin, std::size_t end) {
    end = std::min(end, chars_.size());
    if (begin >= end) return;
    chars_.erase(begin, end - begin);
    formats_.erase(formats_.begin() + static_cast<std::ptrdiff_t>(begin),
                   formats_.begin() + static_cast<std::ptrdiff_t>(end));
}

void FormattedText::applyFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    end = std::min(end, chars_.size());
    // Holding a reference to the original keeps its address from being reused for a new format
    // during the loop, which would make the pointer comparison match wrongly.
    FormatRef original, replacement;
    for (auto i = begin; i < end; ++i) {
        if (formats_[i] != original) {
            original = formats_[i];
            // Made once per stretch of equal pointers: 100 characters sharing a format end up
            // sharing one new object.
            replacement = std::make_shared<const TextFormat>(original->overlaidWith(format));
        }
        formats_[i] = replacement;
    }
}

TextFormat FormattedText::commonFormat(std::size_t begin, std::size_t end, const TextFormat& fallback) const {
    end = std::min(end, chars_.size());
    if (begin >= end) return fallback;
    TextFormat common = *formats_[begin];
    for (auto i = begin + 1; i < end; ++i) {
        // A neighbour with the same pointer adds nothing new, so the merge is skipped.
        if (formats_[i] != formats_[i - 1]) common = common.commonWith(*formats_[i]);
    }
    return common;
}

void FormattedText::forEachRun(const RunVisitor& visit) const {
    std::size_t begin = 0;
    for (std::size_t i = 1; i <= chars_.size(); ++i) {
        // The end test comes first because formats_[i] does not exist there. With formats A, A, B
        // the visitor gets (0, 2, A) and then (2, 3, B); an empty text gives no call.
        if (i == chars_.size() || (formats_[i] != formats_[begin] && *formats_[i] != *formats_[begin])) {
            visit(begin, i, *formats_[begin]);
            begin = i;
        }
    }
}

}  // namespace rt
