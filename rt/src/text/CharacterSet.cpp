#include "text/CharacterSet.h"

namespace rt {

CharacterSet::CharacterSet(std::u32string_view spec) {
    startsExcluding_ = spec.starts_with(U'^');
    bool excluding = false;
    for (std::size_t i = 0; i < spec.size(); ++i) {
        char32_t c = spec[i];
        if (c == U'^') {
            excluding = !excluding;
            continue;
        }
        if (c == U'\\' && i + 1 < spec.size()) c = spec[++i];
        char32_t last = c;
        if (i + 2 < spec.size() && spec[i + 1] == U'-') {
            i += 2;
            last = spec[i];
            if (last == U'\\' && i + 1 < spec.size()) last = spec[++i];
        }
        ranges_.push_back({c, last, excluding});
    }
}

bool CharacterSet::allows(char32_t c) const {
    // A set that opens with a caret starts from every character; the last range that names c decides.
    bool allowed = startsExcluding_;
    for (const auto& range : ranges_) {
        if (c >= range.first && c <= range.last) allowed = !range.excluded;
    }
    return allowed;
}

}  // namespace rt
