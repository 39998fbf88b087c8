#pragma once
// The HTML subset of text fields, read by our own scanner: <br>, <b>, <font color="#RRGGBB" size="N"
// face="F"> (size may be relative: "+2", "-2") and <a href="...">, with the entities &lt; &gt; &amp;
// &quot; &apos; &nbsp; and numeric ones. Other tags are skipped with a trace line, their content kept;
// text outside tags is kept as it stands, line breaks included.
#include <string>
#include <string_view>
#include <vector>

#include "rt/TextFormat.h"

namespace rt {

struct StyledSpan {
    std::u32string text;
    TextFormat format;  // the base format with the enclosing tags' properties laid over it
};

std::vector<StyledSpan> parseHtmlSubset(std::string_view html, const TextFormat& base);

// Plain text as HTML: the markup characters escaped, line breaks as <br>.
std::string escapeAsHtml(std::string_view text);

}  // namespace rt
