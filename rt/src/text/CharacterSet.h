#pragma once
// The characters an input field accepts from the user, written as the platform's `restrict` property:
// single characters and ranges ("A-Z"); a backslash makes the next character literal ("\-", "\^",
// "\\"); a caret switches between allowing and excluding what follows ("^0-9" allows everything but
// digits). A hyphen at either end is literal. An empty set allows nothing.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class CharacterSet {
public:
    explicit CharacterSet(std::u32string_view spec);

    bool allows(char32_t c) const;

private:
    struct Range {
        char32_t first, last;
        bool excluded;
    };

    std::vector<Range> ranges_;
    bool startsExcluding_ = false;
};

}  // namespace rt
