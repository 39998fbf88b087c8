#pragma once
// The main menu: greets the current player, shows the title and the players online, and leads to
// play, the player chooser, options, instructions, high scores and the more-games offer.
//
// Play and the player button replace the menu; options, instructions and high scores open above it,
// which leaves it inactive (at alpha 0.2) until they close. The image buttons report their press a
// second after the touch (SButtonBitmap), and a menu that has been replaced or deactivated by then
// hears nothing of it. The rate button opens the rate prompt and the share buttons share by e-mail,
// Twitter or Facebook; a press that none of the menu's controls claims opens the coming-soon alert
// above it.
//
// It asks both banner networks for a top banner when it is made, and the second again whenever it is
// active again; every press but More Games takes the second's banner down. While either network
// reports a loaded banner, the banner covers the greeting: the two greeting lines and the player
// button are hidden until neither reports one.
#include <memory>

#include "engine/interface/ODialog.h"

class OCounter;
class OButton;
class SButtonBitmap;

class OWMenu : public ODialog {
public:
    // How far right of the play button's left edge the counter goes, and the caption of the counter.
    static constexpr double COUNTER_OFFSET = 20;
    static constexpr double CAPTION_OFFSET = 90;

    OWMenu();
    // Sends the looks of the current player's menu to be filtered ahead on worker threads.
    static void PrepareArt();

    void Init() override;
    void OnEnterFrame(rt::Event& event) override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    using ODialog::prActive;
    void prActive(bool active) override;
    void Free() override;

    std::shared_ptr<rt::DisplayObject> iWelcome, iTextChange, iGameName;
    std::shared_ptr<OButton> iBName;
    std::shared_ptr<OCounter> iCPlayers;
    std::shared_ptr<OIObject> iPlayers;
    std::shared_ptr<OButton> iPlayOnlineStrategy, iMoreGames, iRate;
    std::shared_ptr<SButtonBitmap> iOptions, iInstructions, iHighScores, iShareMail, iShareTwitter,
        iShareFacebook;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    // The counter and its caption show while the count is above 0.
    void FollowPlayersOnline();
    // The greeting and the player button give way to a loaded top banner.
    void FollowTopBanner();
    void ShowTopBanners();
    // Pushes the id and then hides (replaced) or deactivates (the next window opens above).
    void Leave(int windowId, bool replaced);
    // Sends the share of the pressed button; the application's leaving and returning adverts skip once.
    void Share(const rt::Value& sender);
};
