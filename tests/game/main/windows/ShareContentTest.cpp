// The share texts of the main menu's buttons, composed from the shipped English texts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Partner.h"
#include "UI.h"
#include "engine/ad/OAdPlatform.h"
#include "engine/core/OConfiguration.h"
#include "engine/utils/SStrings.h"
#include "main/windows/ShareContent.h"
#include "rt/Xml.h"

namespace {

// Loads the shipped English texts into the shared string table and puts the platform settings on
// Android, so each test composes shares from the real wording. The strings, the configuration and
// the platform name are all static, which is why the destructor puts them back before another test
// runs.
class ShareContentTest : public testing::Test {
protected:
    ShareContentTest() {
        std::ifstream file(ZORBINTH_SOURCE_DIR "/assets/localized/en/text.xml", std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        SStrings::AddStrings(rt::xml::parse(content.str()).value());
        UI::sNamePlatform = "Android";
        OConfiguration::init(rt::XmlNode(), rt::XmlNode());
        OConfiguration::setPlatformId(OAdPlatform::ANDROID);
    }
    ~ShareContentTest() override {
        SStrings::reset();
        OConfiguration::reset();
        UI::sNamePlatform = "Android";
    }
    // Replaces one loaded text by adding the same id again, so a test can change a single template
    // and keep the rest. The CDATA section lets the text hold bare '&' signs, as in
    // "one&two&three&Install"; the id is pasted in unescaped.
    static void SetText(const std::string& id, const std::string& text) {
        SStrings::AddStrings(
            rt::xml::parse("<texts><text id=\"" + id + "\"><![CDATA[" + text + "]]></text></texts>").value());
    }
};

TEST_F(ShareContentTest, TheShippedTextsCarryTheTitlePlatformAndStoreLink) {
    const auto email = ShareContent::email();
    EXPECT_EQ(email.subject, "Check out Vandrel Numbers on the Android");
    EXPECT_NE(email.body.find("<a href=\"" + std::string(Partner::sGameStoreUrl) + "\">Vandrel Numbers</a>"),
              std::string::npos);
    // Placeholders are written in square brackets, so a remaining '[' means one was not filled.
    EXPECT_EQ(email.body.find('['), std::string::npos) << email.body;
    EXPECT_EQ(ShareContent::tweet(),
              "Hey! I just played Vandrel Numbers and thought you should check it out. " +
                  std::string(Partner::sGameStoreUrl));
    const auto post = ShareContent::facebookPost();
    EXPECT_EQ(post.field("type"), "link");
    EXPECT_EQ(post.field("name"), "Check out Vandrel Numbers on the Android");
    EXPECT_EQ(post.field("caption"), "Vandrel Numbers");
    EXPECT_EQ(post.field("link"), Partner::sGameStoreUrl);
    // Asserting the size first stops the test before it indexes an empty list.
    ASSERT_EQ(post.actions().size(), 1u);
    EXPECT_EQ(post.actions()[0].name, "Free Install");
    ASSERT_EQ(post.properties().size(), 1u);
    EXPECT_EQ(post.properties()[0].name, "Get it free at");
    EXPECT_EQ(post.properties()[0].text, "Amazone Store");
}

TEST_F(ShareContentTest, OnlyTheTweetFillsEveryOccurrence) {
    SetText("strEMailSubject", "[gameName] and [gameName] on [namePlatform]");
    SetText("strFacebookBody", "[gameName] and [gameName]");
    SetText("strTwitterBody", "[gameName] and [gameName] at [strGameURLAppStore] [strGameURLAppStore]");
    // Subject and Facebook description fill just the first [gameName] and leave the second as
    // literal text, while the tweet fills repeated names and links alike.
    EXPECT_EQ(ShareContent::email().subject, "Vandrel Numbers and [gameName] on Android");
    EXPECT_EQ(ShareContent::facebookPost().field("description"), "Vandrel Numbers and [gameName]");
    const std::string url = Partner::sGameStoreUrl;
    EXPECT_EQ(ShareContent::tweet(), "Vandrel Numbers and Vandrel Numbers at " + url + " " + url);
}

TEST_F(ShareContentTest, AnIPadPlatformNamesTheIPadInEveryLaterShare) {
    OConfiguration::setPlatformId(OAdPlatform::IPAD);
    EXPECT_EQ(ShareContent::email().subject, "Check out Vandrel Numbers on the iPad");
    // Going back to Android does not undo the name: the email composed under IPAD has already
    // switched it, and the post still says iPad.
    OConfiguration::setPlatformId(OAdPlatform::ANDROID);
    EXPECT_EQ(ShareContent::facebookPost().field("name"), "Check out Vandrel Numbers on the iPad");
}

TEST_F(ShareContentTest, AShortFacebookLabelTextLeavesTheActionAndPropertyOut) {
    // Four pieces between '&' signs are enough for the action but not for the property, so one
    // action remains and the property list is empty.
    SetText("strTextFaceBook", "one&two&three&Install");
    const auto post = ShareContent::facebookPost();
    EXPECT_EQ(post.actions().size(), 1u);
    EXPECT_TRUE(post.properties().empty());
}

}  // namespace
