// The in-game info panel: the connect prompt's hues, the rating turns read from the rating server's
// replies, the opponent's messages, and the portal pages a press opens.
#include "main/windows/OWInfoPanel.h"

#include "PlayPanelFixture.h"
#include "engine/utils/SStrings.h"

using Request = RatingServer::Request;

namespace {

// Drives one info panel on the virtual clock and checks what it shows by reading the UI layout
// tables it writes its texts and colours into. Entering a state begins turn 0, and NextTurn moves
// on by one turn. A rating turn shows the reply requested during the turn before, so a test
// scripts the server's answer before the turn that asks for it and waits with AwaitRatingReply
// before going on. A press on the message goes through the host's mouse and ends in the recording
// URL opener.
class InfoPanel : public PlayPanelFixture {
protected:
    void SetUp() override {
        PlayPanelFixture::SetUp();
        panel = New<OWInfoPanel>();
        // Stage width beyond 800 design units is split evenly between the two sides, so the
        // panel's 600 moves right by half of it.
        panel->Pos(600 + (WIDTH / OGlobal::Scale() - 800) / 2, 80);
        layer->addChild(panel);
    }

    // The texts of the rating message's two rows as last written.
    static std::string Row(int row) { return UI::OWInfoPUserNotFound[row][4].toString(); }
    // Entry 6 of a row is its y: 100 when the upper row shows a count, 80 when it shows a place.
    static double RowY(int row) { return UI::OWInfoPUserNotFound[row][6].toNumber(); }
    // Waits until the rating request of the turn just begun has been answered.
    void AwaitRatingReply(int requests) {
        // The count covers the whole test, not one turn. The server counts a request before the
        // client has its answer, hence the second wait for the stored turn.
        ASSERT_TRUE(pumpUntil([&] { return server.count(Request::RandomRating) == requests; }));
        ASSERT_TRUE(pumpUntil([] { return UI::iMP->prOpponentTurn().has_value(); }));
    }
    // Jumps to just before the next turn is due, then runs to the frame on which it begins.
    void NextTurn() {
        const int before = panel->TurnCounter();
        host->clock().advance(OWInfoPanel::TURN_MS - 50);
        // Ten frames are about 167 ms, enough for the 50 ms left; the limit ends the loop if no
        // turn comes. It looks for a change, not a rise, because an unreadable reply takes the
        // counter to -1.
        for (int frames = 0; frames < 10 && panel->TurnCounter() == before; ++frames) Frames(1);
    }
    // Presses the message once it has faded in.
    void PressMessage() {
        Frames(60);
        // Bounds are taken in stage coordinates, the ones the mouse events use.
        const rt::Rectangle box = panel->Message()->getBounds(&host->stage());
        host->mouseDown({box.x + box.width / 2, box.y + box.height / 2});
        host->mouseUp({box.x + box.width / 2, box.y + box.height / 2});
        Frames(1);
    }

    std::shared_ptr<OWInfoPanel> panel;
};

}  // namespace

TEST_F(InfoPanel, TheConnectPromptTakesTheNextHueEveryThirtySeconds) {
    panel->State(OWInfoPanel::stConnect);
    // Holding the old message keeps it alive, so a new one cannot get the same address and pass
    // for it.
    const auto first = panel->Message();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UI::OWInfoPConnect[0][3], UI::OWColors[2]);
    host->clock().advance(OWInfoPanel::TURN_MS - 100);
    Frames(1);
    EXPECT_EQ(panel->Message(), first);
    NextTurn();
    EXPECT_NE(panel->Message(), first);
    // The new message has replaced the old one instead of being added to it.
    EXPECT_EQ(panel->numChildren(), 1);
    EXPECT_EQ(UI::OWInfoPConnect[0][3], UI::OWColors[3]);
    EXPECT_EQ(panel->TurnCounter(), 1);
    panel->State(OWInfoPanel::stNone);
    EXPECT_EQ(panel->Message(), nullptr);
    EXPECT_EQ(panel->numChildren(), 0);
}

TEST_F(InfoPanel, RatingTurnsShowThePlayersOnlineThenOtherPlayersPlacesAndEveryFifthTurnTheCountAgain) {
    server.setPlayersOnline(42);
    ConnectPlayer("BOB");
    // Scripted before the state is set, because entering the state already sends the first
    // request.
    server.script(Request::RandomRating, {200, "0,ALICE,1500"});
    panel->State(OWInfoPanel::stUserNotFound);
    EXPECT_EQ(Row(0), "42");
    EXPECT_EQ(RowY(0), 100);
    EXPECT_EQ(Row(1), SStrings::getString("strPlayersOnline1"));
    EXPECT_EQ(RowY(1), 170);
    AwaitRatingReply(1);

    for (int turn = 1; turn <= 4; ++turn) {
        // Places in replies count from 0. Turn 1 scripts "3,CAROL1,77", which turn 2 reads and
        // shows as "4 Place" with CAROL1's rating.
        server.script(Request::RandomRating,
                      {200, std::to_string(turn + 2) + ",CAROL" + std::to_string(turn) + ",77"});
        NextTurn();
        EXPECT_EQ(panel->TurnCounter(), turn);
        const int place = turn == 1 ? 1 : turn + 2;  // the reply read is the one to the previous turn
        EXPECT_EQ(Row(0), std::to_string(place) + " Place") << turn;
        EXPECT_EQ(RowY(0), 80);
        EXPECT_EQ(Row(1), turn == 1 ? "ALICE's\nRating Is\n1500"
                                    : "CAROL" + std::to_string(turn - 1) + "'s\nRating Is\n77");
        AwaitRatingReply(turn + 1);
    }
    // CAROL4's reply is already waiting, yet the fifth turn shows the count.
    NextTurn();
    EXPECT_EQ(panel->TurnCounter(), 5);
    EXPECT_EQ(Row(0), "42");
    EXPECT_FALSE(UI::iMP->prOpponentTurn().has_value());  // the reply read at turn 5 is dropped
}

TEST_F(InfoPanel, AReplyThatIsNoRatingLineSendsThePanelBackToThePlayersOnline) {
    server.setPlayersOnline(7);
    ConnectPlayer("BOB");
    // Runs on through all three replies, as the server's count does: each pass makes three
    // requests, so the passes end at 3, 6 and 9.
    int requests = 0;
    // One reply lacks the rating, one has a place that is no number, one has a field too many.
    for (const char* reply : {"1,ALICE", "x,ALICE,5", "1,A,5,6"}) {
        SCOPED_TRACE(reply);
        for (const char* answer : {reply, "5,DAVE,10", "6,ERIN,20"})
            server.script(Request::RandomRating, {200, answer});
        // Setting the state again starts over at turn 0 with a fresh request, which takes the
        // unreadable reply.
        panel->State(OWInfoPanel::stUserNotFound);
        AwaitRatingReply(++requests);
        const auto shown = panel->Message();
        NextTurn();  // reads the reply: no place, name and rating
        EXPECT_EQ(panel->TurnCounter(), -1);
        // The turn that fails to read its reply leaves the old message standing.
        EXPECT_EQ(panel->Message(), shown);
        AwaitRatingReply(++requests);
        Frames(1);  // at once turn 0 again: the players online, and another request
        EXPECT_EQ(panel->TurnCounter(), 0);
        EXPECT_EQ(Row(0), "7");
        EXPECT_NE(panel->Message(), shown);
        AwaitRatingReply(++requests);
        // Drops the third answer; otherwise the next pass would find a stored turn at once and not
        // wait for its own reply.
        UI::iMP->ClearOpponentTurn(true);
    }
}

TEST_F(InfoPanel, TheOpponentsNameAndResult) {
    panel->prOpponent("GHOST");
    panel->State(OWInfoPanel::stOpponent);
    EXPECT_EQ(UI::OWInfoPPlayer[0][4], "GHOST");
    ASSERT_NE(panel->Message(), nullptr);
    struct Case {
        int state;
        const char* colour;
        const char* text;
    } cases[] = {
        {OWInfoPanel::stCompleteLevel, "yellow1", "GHOST\nHas Completed\nThe Level\nWith Score\n1200"},
        {OWInfoPanel::stFailedLevel, "red", "GHOST\nHas Failed\nThe Level\nWith Score\n1200"}};
    // Set before the states, whose texts include the score.
    panel->prScore(1200);
    for (const Case& c : cases) {
        panel->State(c.state);
        const rt::Value& row = UI::OWInfoP[0];
        EXPECT_EQ(row[2], 20);
        EXPECT_EQ(row[3], c.colour);
        EXPECT_EQ(row[4], c.text);
        EXPECT_EQ(row[6], 120);
        // Each state's message takes the place of the one before.
        EXPECT_EQ(panel->numChildren(), 1);
    }
}

TEST_F(InfoPanel, AnOpponentsNameTooWideForTheGhostPanelIsCutShort) {
    panel->prOpponent("Maximilian The Great");
    panel->State(OWInfoPanel::stOpponent);
    const std::string shown = UI::OWInfoPPlayer[0][4].toString();
    ASSERT_TRUE(shown.ends_with("..."));
    // Without its three dots the text must be an unchanged beginning of the name.
    EXPECT_TRUE(std::string_view("Maximilian The Great").starts_with(shown.substr(0, shown.size() - 3)));
}

// There are three pages, so the fourth press, after three turns, opens the first one again.
TEST_F(InfoPanel, APressOpensThePortalPageOfTheTurn) {
    panel->State(OWInfoPanel::stConnect);
    const std::string pages[] = {UI::strConnect1URL, UI::strConnect2URL, UI::strConnect3URL,
                                 UI::strConnect1URL};
    for (const std::string& page : pages) {
        PressMessage();
        NextTurn();
        ASSERT_FALSE(urls->opened.empty());
        // Checked after the turn has moved on: the last page opened is still the one pressed for,
        // as a turn opens nothing by itself.
        EXPECT_EQ(urls->opened.back(), page);
    }
    EXPECT_EQ(urls->opened.size(), 4u);
}
