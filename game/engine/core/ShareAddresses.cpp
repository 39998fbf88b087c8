/*
 * Builds share addresses as strings: each public address function puts a fixed prefix before the
 * output of query, which encodes the values. Only mailto first passes its body through plainText,
 * because the body arrives as HTML. Nothing is kept between calls except the compiled patterns.
 */
#include "engine/core/ShareAddresses.h"

#include <regex>
#include <utility>

#include "engine/facebook/FacebookPost.h"
#include "rt/PercentEncoding.h"

namespace {

// Parameters keep the order given and keys go in as written. An empty value still yields its key
// and "=". For example, subject Hi and body Yo give "?subject=Hi&body=Yo".
std::string query(std::initializer_list<std::pair<const char*, std::string>> parameters) {
    std::string result;
    for (const auto& [key, value] : parameters) {
        result += result.empty() ? "?" : "&";
        result += key;
        result += "=" + rt::percentEncodePathSegment(value);
    }
    return result;
}

}  // namespace

namespace ShareAddresses {

std::string plainText(const std::string& html) {
    static const std::regex lineBreak(R"(<br\s*/?>)", std::regex::icase);
    // The text part matches as little as possible, so two links on one line stay separate.
    static const std::regex link(R"re(<a\s[^>]*href\s*=\s*"([^"]*)"[^>]*>(.*?)</a>)re", std::regex::icase);
    static const std::regex tag(R"(<[^>]*>)");
    std::string text = std::regex_replace(html, lineBreak, "\r\n");
    // Links must go before the general tag pattern, which would delete the href with the tag. Text
    // Play with href x becomes "Play (x)".
    text = std::regex_replace(text, link, "$2 ($1)");
    text = std::regex_replace(text, tag, "");
    // Entities are decoded after the tags are gone, so an escaped "<" is not taken for markup.
    // "&amp;" comes last: "&amp;lt;" must end as "&lt;", not as "<".
    for (auto [entity, character] : {std::pair{"&lt;", "<"},
                                     {"&gt;", ">"},
                                     {"&quot;", "\""},
                                     {"&#39;", "'"},
                                     {"&nbsp;", " "},
                                     {"&amp;", "&"}}) {
        // The search resumes behind the decoded character, so "&amp;amp;" is decoded once, to
        // "&amp;".
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::char_traits<char>::length(entity), character);
    }
    return text;
}

std::string mailto(const std::string& subject, const std::string& htmlBody) {
    return "mailto:" + query({{"subject", subject}, {"body", plainText(htmlBody)}});
}

std::string tweet(const std::string& text) {
    return "https://twitter.com/intent/tweet" + query({{"text", text}});
}

std::string facebookFeed(const std::string& applicationId, const FacebookPost& post) {
    // The link is used twice: as the shared page and as the page the dialog returns to.
    const std::string link = post.field("link");
    return "https://www.facebook.com/dialog/feed" + query({{"app_id", applicationId},
                                                           {"display", "page"},
                                                           {"link", link},
                                                           {"name", post.field("name")},
                                                           {"caption", post.field("caption")},
                                                           {"description", post.field("description")},
                                                           {"redirect_uri", link}});
}

}  // namespace ShareAddresses
