#pragma once
// The results dialog after every level, won or lost. While it is made it takes the level's results
// from the game state's "Tmp" category ("Score", "TimeBonus", "Bonus", "Result"; a missing one reads
// as 0), writes them into its lines' tables, adds "Result" to the player's running score and score
// tables and uploads the new running score. It then reveals its rows on a 500 ms timer: the title at
// the first tick, the level score, time bonus and opponent bonus at the next three, and the total,
// the rating line and both buttons at the fifth, with the miss sound from the second tick on. Its
// buttons therefore take no press before the fifth tick.
//
// The first button closes the dialog; the More-games button offers more games and leaves it open.
// Every third dialog shows the "upsell" content placement.
//
// The rows carry positions on the 800 x 600 screen; the dialog centres the box of all its rows,
// shown or not yet, in that area.
#include <memory>

#include "engine/interface/OAlert.h"
#include "rt/Timer.h"

class OWResults : public OAlert {
public:
    static constexpr int REVEAL_MS = 500;
    static constexpr int REVEAL_TICKS = 8;
    // Results dialogs per "upsell" placement.
    static constexpr int UPSELL_EVERY = 3;

    // Takes the results and does the score bookkeeping; New<OWResults>() then builds it.
    OWResults();

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void Free() override;

    // Filled by its row: the More-games button.
    std::shared_ptr<rt::DisplayObject> iSubmit;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    // Reveals the rows of the tick that has just passed.
    void OnTick();
    // Shows a row with its show animation.
    void Reveal(std::size_t child);
    // Places the dialog so that the box of all its rows is centred on the 800 x 600 screen.
    void CentreRows();
    void CentreFirstButton();
    void CountShowing();

    std::shared_ptr<rt::Timer> iTimer;
};
