/*
 * Checks how the server's XML reply becomes the rows of the global top. Replies go through
 * readGlobalTop, which yields an array of rows with iName, iScore and iMe as strings, or null when
 * the text is no tops document. An empty array therefore means a valid top without players, which
 * is different from null.
 */
#include <gtest/gtest.h>

#include "engine/multipleer/GlobalTopReply.h"
#include "engine/multipleer/ServerText.h"

namespace {

std::string rows(const rt::Value& top) {
    std::string text;
    for (const rt::Value& row : top.asArray().items) {
        text += row["iName"].toString() + "|" + row["iScore"].toString() + "|" + row["iMe"].toString() + ";";
    }
    return text;
}

// Holds what must be passed over: a foreign element before the tops, another between the players,
// and a second tops element. The escaped markup in CARL's name must come back as plain characters.
const std::string kReply =
    "<?xml version=\"1.0\"?><response><other/><global-tops><player name=\"ANN\">900</player>"
    "<player name=\"BOB\" me=\"1\">800</player><note/><player name=\"&lt;b&gt;CARL&lt;/b&gt;\">7</player>"
    "</global-tops><global-tops><player name=\"LATE\">1</player></global-tops></response>";

}  // namespace

TEST(GlobalTopReply, GivesThePlayersOfTheFirstTopsElementInDocumentOrder) {
    EXPECT_EQ(rows(readGlobalTop(kReply)), "ANN|900|;BOB|800|1;<b>CARL</b>|7|;");
    EXPECT_EQ(rows(readGlobalTop("<r><global-tops/></r>")), "");
}

TEST(GlobalTopReply, IsNullForAReplyThatIsNoTopsDocument) {
    // A bare tops element is refused too, since it has to lie inside a root element.
    for (const char* reply :
         {"ERROR", "", "<r><player name=\"A\">1</player></r>", "<global-tops/>", "<r><global-tops>"}) {
        EXPECT_TRUE(readGlobalTop(reply).isNull()) << reply;
    }
}

TEST(GlobalTopReply, CutsNamesAndScoresForShowing) {
    const std::string longName(30, 'N');
    // The cut counts characters, not bytes: of 12 + 10 characters 20 remain, so 8 of the two-byte
    // letters are kept whole.
    const std::string wideName = std::string(12, 'W') + "\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5";
    const rt::Value top = readGlobalTop("<r><global-tops><player name=\"" + longName + "\">" + std::string(25, '9') +
                                        "</player><player name=\"" + wideName + "\">1</player></global-tops></r>");
    EXPECT_EQ(top[0]["iName"].toString(), std::string(kShownServerTextLength, 'N'));
    EXPECT_EQ(top[0]["iScore"].toString(), std::string(kShownServerTextLength, '9'));
    EXPECT_EQ(top[1]["iName"].toString(), std::string(12, 'W') + "\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5");
}

// Damaged replies: every prefix, and every byte replaced by characters that break markup or UTF-8.
TEST(GlobalTopReply, SurvivesDamagedReplies) {
    auto check = [](const std::string& reply) {
        const rt::Value top = readGlobalTop(reply);
        ASSERT_TRUE(top.isNull() || top.isArray());
        if (top.isNull()) return;
        for (const rt::Value& row : top.asArray().items) {
            EXPECT_TRUE(row["iName"].isString() && row["iScore"].isString() && row["iMe"].isString());
            // A UTF-8 character takes at most four bytes, which bounds the size of a cut name.
            EXPECT_LE(row["iName"].asString().size(), 4 * kShownServerTextLength);
        }
    };
    // Runs from the empty text up to one byte short of the full reply.
    for (std::size_t length = 0; length < kReply.size(); ++length) check(kReply.substr(0, length));
    for (std::size_t at = 0; at < kReply.size(); ++at) {
        for (char damage : {'<', '"', '&', '\0', '\xFF'}) {
            std::string reply = kReply;
            reply[at] = damage;
            check(reply);
        }
    }
}
