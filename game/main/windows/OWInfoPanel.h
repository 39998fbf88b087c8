#pragma once
// The message area of the in-game screen's right-hand column: what the online side of the level is
// doing. One message at a time, each built from a layout table of the active set with the slow fades;
// a new one replaces the old at once and fades in.
//
//   stConnect       the prompt to connect to the Internet, in the next hue every turn
//   stUserNotFound  the players online, then every turn another player's place and rating from the
//                   rating server, and every fifth turn the players online again
//   stOpponent      the opponent's name, cut short with "..." where it would reach past the ghost
//                   panel's frame
//   stCompleteLevel, stFailedLevel   the opponent's result with its score
//
// A turn lasts 30000 ms of the platform clock. A press on the panel opens one of the portal's pages by
// the turn counter: strConnect1URL, strConnect2URL and strConnect3URL in turn.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/interface/OIObject.h"

class OWInfoPanel : public OIObject {
public:
    static constexpr int stNone = 0;
    static constexpr int stConnect = 1;
    static constexpr int stUserNotFound = 2;
    static constexpr int stOpponent = 4;
    static constexpr int stCompleteLevel = 6;
    static constexpr int stFailedLevel = 7;
    static constexpr std::int64_t TURN_MS = 30000;
    // Every this many turns the rating turn shows the players online.
    static constexpr int PLAYERS_ONLINE_EVERY = 5;

    OWInfoPanel();

    using OIObject::State;
    void State(int state) override;
    void prOpponent(std::string name) { iOpponent = std::move(name); }
    void prScore(int score) { iScore = score; }

    void OnEnterFrame(rt::Event& event) override;
    void OnMouseDown(rt::Event& event) override;
    void Free() override;

    // The message shown now, or null.
    const std::shared_ptr<OIObject>& Message() const { return iInfo; }
    int TurnCounter() const { return iMode; }

private:
    // Replaces the message by one built from the table.
    void ShowMessage(const rt::Value& table);
    void ShowConnect();
    // One rating turn: reads the reply to the previous turn's request and asks for the next.
    void ShowUserNotFound();
    // The opponent's result: its name, the text and its score in one line of that colour.
    void ShowOpponentResult(const char* colour, std::string_view textId);
    void StartTurn(int mode);

    std::shared_ptr<OIObject> iInfo;
    int iMode = 0;
    std::int64_t iTurnStart = 0;
    std::string iOpponent;
    int iScore = 0;
};
