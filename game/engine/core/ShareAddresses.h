#pragma once
// The addresses that hand a share to the desktop: a mailto: address for the mail program and the web
// share pages of the two social networks, every value percent-encoded.
#include <string>

class FacebookPost;

namespace ShareAddresses {

// The HTML of a share text as plain text: line breaks for <br>, a link as its text followed by its
// address in brackets, other tags dropped and the basic entities decoded.
std::string plainText(const std::string& html);

// "mailto:?subject=…&body=…", the HTML body as plain text with CR LF line breaks.
std::string mailto(const std::string& subject, const std::string& htmlBody);
std::string tweet(const std::string& text);
std::string facebookFeed(const std::string& applicationId, const FacebookPost& post);

}  // namespace ShareAddresses
