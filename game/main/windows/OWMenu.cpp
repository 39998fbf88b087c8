/*
 * Runs the main menu: it greets the player, follows the number of players online and the top
 * banners frame by frame, and turns presses into requests for other windows. Init builds the
 * controls and places the counter, then OnEnterFrame compares what is shown with the present count
 * and banner state and changes it only where they differ. OnPress finds the pressed control and
 * mostly goes through Leave, which records the wanted window before the menu hides or goes
 * inactive. The banner's state is shared through the static members of the two advert classes.
 */
#include "main/windows/OWMenu.h"

#include "Partner.h"
#include "UI.h"
#include "engine/ad/AdMobCustom.h"
#include "engine/ad/FlurryAdCustom.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/core/OSupportSystem.h"
#include "engine/display/effects/OEffects.h"
#include "engine/game/OCGame.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/multipleer/IMultiplayer.h"
#include "engine/utils/SStrings.h"
#include "main/objects/PlayHavenService.h"
#include "main/objects/SButtonBitmap.h"
#include "main/windows/MoreGamesOffer.h"
#include "main/windows/ShareContent.h"
#include "main/windows/WindowFlow.h"

using WindowFlow::IsSender;

namespace {

// Where the greeting's text stands in UI::OWMenu; a change to the order of that table's rows or
// cells has to be matched here.
constexpr std::size_t WELCOME_ROW = 0;
constexpr std::size_t HEADER_TEXT_CELL = 4;

// Shows or hides an element without its animation.
void SetVisibleAtOnce(const std::shared_ptr<rt::DisplayObject>& element, bool visible) {
    // The interface objects have a switch of their own that skips the animation; other display
    // objects take the plain flag, and a null element is passed over.
    if (auto* object = dynamic_cast<OIObject*>(element.get())) {
        object->SetVisible(visible);
    } else if (element) {
        element->setVisible(visible);
    }
}

// The menu's rows greet the current player.
const rt::Value& GreetingRows() {
    // The name goes into the shared table itself, so this has to run again before the rows are
    // next used, as the current player may have changed since.
    UI::OWMenu[WELCOME_ROW].asArray().set(HEADER_TEXT_CELL,
                                          SStrings::getString("strWelcome") + "   " + UI::iGAME->prPlayerName());
    return UI::OWMenu;
}

}  // namespace

OWMenu::OWMenu() : ODialog(UI::OWMenu) {}

void OWMenu::PrepareArt() { OEffects::PrepareRows(GreetingRows()); }

bool OWMenu::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWMenu> fields{
        {"iWelcome", &OWMenu::iWelcome},
        {"iTextChange", &OWMenu::iTextChange},
        {"iGameName", &OWMenu::iGameName},
        {"iBName", &OWMenu::iBName},
        {"iCPlayers", &OWMenu::iCPlayers},
        {"iPlayers", &OWMenu::iPlayers},
        {"iPlayOnlineStrategy", &OWMenu::iPlayOnlineStrategy},
        {"iMoreGames", &OWMenu::iMoreGames},
        {"iRate", &OWMenu::iRate},
        {"iOptions", &OWMenu::iOptions},
        {"iInstructions", &OWMenu::iInstructions},
        {"iHighScores", &OWMenu::iHighScores},
        {"iShareMail", &OWMenu::iShareMail},
        {"iShareTwitter", &OWMenu::iShareTwitter},
        {"iShareFacebook", &OWMenu::iShareFacebook},
    };
    return fields.Bind(*this, name, index, element) || ODialog::BindField(name, index, element);
}

void OWMenu::Init() {
    // Before ODialog::Init, which builds the controls from these rows.
    GreetingRows();
    ODialog::Init();
    const int online = UI::iMP->prUsersCount();
    if (online == 0) {
        iPlayers->SetVisible(false);
        iCPlayers->SetVisible(false);
    }
    // With the animation off the counter starts at the present number instead of running up to it;
    // later changes are animated again.
    iCPlayers->prAnimationEnabled(false);
    iCPlayers->prValue(online);
    iCPlayers->prAnimationEnabled(true);
    // The caption is placed from the counter's new position, so the counter moves first: with the
    // play button at 100 the counter goes to 120 and the caption to 210.
    iCPlayers->Pos(iPlayOnlineStrategy->prX() + COUNTER_OFFSET, iCPlayers->prY());
    iPlayers->Pos(iCPlayers->prX() + CAPTION_OFFSET, iPlayers->prY());
    if (UI::iPlayHaven && UI::iGAME->isShowPlayHaven())
        UI::iPlayHaven->showPlacement(PlayHavenService::MAIN_MENU_PLAISMENT);
    ShowTopBanners();
}

void OWMenu::ShowTopBanners() {
    AdMobCustom::showAdTopBig(Partner::AD_MOB_ID_ANDROID_BANNER);
    AdMobCustom::visible = true;
    FlurryAdCustom::showAdTopBig(Partner::FLURRY_BUNNER_TOP);
}

void OWMenu::prActive(bool active) {
    // Compared before the base call, which takes over the new value. Without this check, setting
    // the same value again would ask for another banner.
    const bool changed = active != prActive();
    ODialog::prActive(active);
    if (!changed) return;
    AdMobCustom::visible = active;
    if (active) FlurryAdCustom::showAdTopBig(Partner::FLURRY_BUNNER_TOP);
}

void OWMenu::OnEnterFrame(rt::Event& event) {
    FollowTopBanner();
    FollowPlayersOnline();
    ODialog::OnEnterFrame(event);
}

void OWMenu::FollowTopBanner() {
    if (!iWelcome) return;
    const bool banner = AdMobCustom::adLoaded() || FlurryAdCustom::adLoaded();
    const bool greeting = iWelcome->visible();
    // The two flags must be opposites. Equal flags mean either a loaded banner over a visible
    // greeting, which is then hidden, or no banner and no greeting, which is then shown.
    if (banner != greeting) return;  // already as it should be
    for (const auto& element : {iWelcome, iTextChange, std::shared_ptr<rt::DisplayObject>(iBName)})
        SetVisibleAtOnce(element, !banner);
}

void OWMenu::FollowPlayersOnline() {
    const int online = UI::iMP->prUsersCount();
    // The counter's own value serves as the last known count. A change from 0 to 5 brings in the
    // counter and its caption, while one from 5 to 7 changes only the number.
    if (iCPlayers->prValue() == online) return;
    if (online > 0 && !iPlayers->prVisible()) {
        iCPlayers->prVisible(true);
        iPlayers->prVisible(true);
    } else if (online <= 0 && iPlayers->prVisible()) {
        iCPlayers->prVisible(false);
        iPlayers->prVisible(false);
    }
    iCPlayers->prValue(online);
}

void OWMenu::OnPress(rt::Event* event, const rt::Value& sender) {
    if (IsSender(sender, iBName)) {
        Leave(UI::miChoosePlayer, true);
    } else if (IsSender(sender, iPlayOnlineStrategy)) {
        OStatisticSystem::clickPlayButton();
        Leave(UI::miGameMP, true);
    } else if (IsSender(sender, iOptions)) {
        OStatisticSystem::clickOptionsButton();
        Leave(UI::miOptions, false);
    } else if (IsSender(sender, iInstructions)) {
        OStatisticSystem::clickHelpButton();
        Leave(UI::miInstructions, false);
    } else if (IsSender(sender, iHighScores)) {
        OStatisticSystem::clickHightScoresButton();
        Leave(UI::miHighScores, false);
    } else if (IsSender(sender, iMoreGames)) {
        ShowMoreGamesOffer();
    } else if (IsSender(sender, iRate)) {
        OStatisticSystem::clickRateInMainMenu();
        OSupportSystem::showRateDialog();
    } else if (IsSender(sender, iShareMail) || IsSender(sender, iShareTwitter) ||
               IsSender(sender, iShareFacebook)) {
        Share(sender);
    } else {
        // A press that matched no control above ends up here.
        Leave(UI::miCommingSoon, false);
    }
    // More Games keeps the banner. After the presses that leave the menu inactive below another
    // window, prActive asks for a new one on return.
    if (!IsSender(sender, iMoreGames)) FlurryAdCustom::destroyAd(Partner::FLURRY_BUNNER_TOP);
}

void OWMenu::Share(const rt::Value& sender) {
    // Set before the share starts, so that the mark is already there if sharing leaves the
    // application.
    UI::moreGamesClicked = true;
    if (IsSender(sender, iShareMail)) {
        ShareContent::shareByEmail();
        OStatisticSystem::clickShareButton();
    }
    if (IsSender(sender, iShareTwitter)) ShareContent::shareByTwitter();
    if (IsSender(sender, iShareFacebook)) ShareContent::shareByFacebook();
}

void OWMenu::Leave(int windowId, bool replaced) {
    // The id is recorded first, so it is already waiting when the menu hides or goes inactive.
    WindowFlow::AskFor(windowId);
    replaced ? prVisible(false) : prActive(false);
}

void OWMenu::Free() {
    AdMobCustom::visible = false;
    iWelcome = iTextChange = iGameName = nullptr;
    iBName = iPlayOnlineStrategy = iMoreGames = iRate = nullptr;
    iCPlayers = nullptr;
    iPlayers = nullptr;
    iOptions = iInstructions = iHighScores = iShareMail = iShareTwitter = iShareFacebook = nullptr;
    ODialog::Free();
}
