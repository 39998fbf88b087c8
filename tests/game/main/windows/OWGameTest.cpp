// How the in-game screen reads the rating server's opponent reply.
#include <gtest/gtest.h>

#include "main/windows/OWGame.h"

namespace {

// Feeds reply strings to OWGame::ParseOpponentReply and checks which of them yield an opponent.
// The record decides, not the name: "none,AAAB" is an opponent called none, while "none,none" and
// "Bob,AA-B" are no opponents.
TEST(OWGameOpponentReply, OnlyANameWithAReadableRecordIsAnOpponent) {
    struct Case {
        std::string reply;
        bool opponent;
    };
    const Case cases[] = {
        {"Bob,AAAAAAAAB", true}, {"none,none", false}, {"a,b,c", false},       {"ERROR", false},
        {"Bob,", false},         {",AAAB", false},     {"Bob", false},         {"", false},
        {"<html>x, y</html>", false}, {"Bob,AA-B", false}, {"none,AAAB", true},
    };
    for (const auto& c : cases) {
        auto opponent = OWGame::ParseOpponentReply(c.reply);
        EXPECT_EQ(opponent.has_value(), c.opponent) << c.reply;
    }
    auto bob = OWGame::ParseOpponentReply("Bob,AAAAAAAAB");
    // Stops the test here on an empty result, which the lines below would dereference.
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->name, "Bob");
    EXPECT_EQ(bob->record, "AAAAAAAAB");
}

}  // namespace
