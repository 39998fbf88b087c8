#pragma once
// What the main menu's share buttons send: the texts of the text table with their placeholders
// filled from the settings (the first occurrence of each, every occurrence in the tweet).
#include <string>

#include "engine/facebook/FacebookPost.h"

namespace ShareContent {

struct Email {
    std::string subject;
    std::string body;  // HTML
};

// On an iPad or iPhone platform the platform word changes for this and every later share.
Email email();
std::string tweet();
FacebookPost facebookPost();

// Each share sent as the buttons send it.
void shareByEmail();
void shareByTwitter();
void shareByFacebook();

}  // namespace ShareContent
