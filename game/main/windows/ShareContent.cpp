/*
 * Builds the email, tweet and Facebook post from text table entries and hands each to OShare. The
 * three builders return finished content and send nothing; the shareBy functions call them at the
 * moment of sharing, so current settings are used. The email and the post both read the shared
 * UI::sNamePlatform, which only email() writes here, so a post's wording can depend on whether an
 * email was built before it.
 */
#include "main/windows/ShareContent.h"

#include <sstream>
#include <vector>

#include "Partner.h"
#include "UI.h"
#include "engine/ad/OAdPlatform.h"
#include "engine/core/OConfiguration.h"
#include "engine/core/OShare.h"
#include "engine/utils/SStrings.h"

namespace {

// Works on its own copy of the text and returns it unchanged when the placeholder is absent.
std::string replaceFirst(std::string text, const std::string& placeholder, const std::string& value) {
    if (auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

// Empty parts between separators are kept, so positions hold, but a trailing one is dropped:
// "a&&b" gives three parts, "a&" one, and empty text none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

}  // namespace

namespace ShareContent {

Email email() {
    // Any other platform id leaves the word as it was.
    if (OConfiguration::prPlatformId() == OAdPlatform::IPAD) UI::sNamePlatform = "iPad";
    if (OConfiguration::prPlatformId() == OAdPlatform::IPHONE) UI::sNamePlatform = "iPhone/iPod";
    std::string subject = SStrings::getString("strEMailSubject");
    subject = replaceFirst(replaceFirst(subject, "[namePlatform]", UI::sNamePlatform), "[gameName]",
                           UI::strGameName);
    std::string body = SStrings::getString("strEMailBody");
    body = replaceFirst(body, "[strGameURLAppStore]", Partner::sGameStoreUrl);
    body = replaceFirst(body, "[gameName]", UI::strGameName);
    body = replaceFirst(body, "[namePlatform]", UI::sNamePlatform);
    body = replaceFirst(body, "[country]", "us");
    return {subject, body};
}

std::string tweet() {
    std::string text =
        SStrings::replace(SStrings::getString("strTwitterBody"), "[gameName]", UI::strGameName);
    return SStrings::replace(text, "[strGameURLAppStore]", Partner::sGameStoreUrl);
}

FacebookPost facebookPost() {
    std::string name = SStrings::getString("strFacebookSubject");
    name =
        replaceFirst(replaceFirst(name, "[namePlatform]", UI::sNamePlatform), "[gameName]", UI::strGameName);
    std::string description = SStrings::getString("strFacebookBody");
    description = replaceFirst(replaceFirst(description, "[gameName]", UI::strGameName), "[namePlatform]",
                               UI::sNamePlatform);
    FacebookPost post(name, description, Partner::sGameStoreUrl);
    post.setCaption(UI::strGameName);
    auto parts = split(SStrings::getString("strTextFaceBook"), '&');
    // Parts are used by position, and the size checks guard the indexing: four or five parts give
    // the action only, six or more also the property, and fewer than four neither.
    if (parts.size() > 3) post.addAction(parts[3], Partner::sGameStoreUrl);
    if (parts.size() > 5) post.addProperty(parts[4], parts[5], Partner::sGameStoreUrl);
    return post;
}

void shareByEmail() {
    auto [subject, body] = email();
    OShare::shareByEmail(subject, body);
}

void shareByTwitter() { OShare::shareByTwitter(tweet()); }

void shareByFacebook() { OShare::shareByFacebook(Partner::iFacebookAppId, facebookPost()); }

}  // namespace ShareContent
