#pragma once
// The advert rotator: the shell asks it for an advert before the game, between levels and at the end,
// without knowing which adverts exist. Each moment has a circular list (AdsList); a request shows the
// next advert of its list whose least delay has passed and moves the list on, or, when there is none,
// calls the finish callback at once, before it returns. A kill ends the moment's current advert,
// which then calls its callback once; that advert stays current until a later show replaces it.
#include <memory>
#include <optional>
#include <string>

#include "engine/ad/AdsList.h"

class AdRotator {
public:
    using Finished = IAd::Finished;

    explicit AdRotator(std::optional<AdsList::Adverts> preGame = std::nullopt,
                       std::optional<AdsList::Adverts> interLevel = std::nullopt,
                       std::optional<AdsList::Adverts> endGame = std::nullopt);

    // The container the adverts show in (the application's advert layer) and the language.
    void Init(const std::shared_ptr<rt::DisplayObjectContainer>& app, const std::string& language = "en");

    void ShowPreGameAd(Finished done = nullptr) { Show(iPreGameAds, iCurPreGameAd, &Ad::ShowPreGameAd, std::move(done)); }
    void ShowInterLevelAd(Finished done = nullptr) {
        Show(iInterLevelAds, iCurInterLevelAd, &Ad::ShowInterLevelAd, std::move(done));
    }
    void ShowEndGameAd(Finished done = nullptr) { Show(iEndGameAds, iCurEndGameAd, &Ad::ShowEndGameAd, std::move(done)); }
    void KillPreGameAd() { Kill(iCurPreGameAd); }
    void KillInterLevelAd() { Kill(iCurInterLevelAd); }
    void KillEndGameAd() { Kill(iCurEndGameAd); }

    // The current inter-level advert's rectangle; nothing without one.
    std::optional<rt::Rectangle> getInterLevelRect() const;

    const std::string& language() const { return iLanguage; }

private:
    using ShowMethod = void (Ad::*)(Finished);

    static void Show(AdsList& list, std::shared_ptr<Ad>& current, ShowMethod show, Finished done);
    static void Kill(const std::shared_ptr<Ad>& current) {
        if (current) current->KillAd();
    }

    AdsList iPreGameAds;
    AdsList iInterLevelAds;
    AdsList iEndGameAds;
    std::shared_ptr<Ad> iCurPreGameAd;
    std::shared_ptr<Ad> iCurInterLevelAd;
    std::shared_ptr<Ad> iCurEndGameAd;
    std::string iLanguage = "en";
};
