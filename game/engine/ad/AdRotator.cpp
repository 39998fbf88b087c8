/*
 * Runs the three moments through one shared Show, which takes the moment's list, its current
 * advert and the member function to call.
 */
#include "engine/ad/AdRotator.h"

AdRotator::AdRotator(std::optional<AdsList::Adverts> preGame, std::optional<AdsList::Adverts> interLevel,
                     std::optional<AdsList::Adverts> endGame)
    : iPreGameAds(std::move(preGame)), iInterLevelAds(std::move(interLevel)), iEndGameAds(std::move(endGame)) {}

void AdRotator::Init(const std::shared_ptr<rt::DisplayObjectContainer>& app, const std::string& language) {
    iLanguage = language;
    for (AdsList* list : {&iPreGameAds, &iInterLevelAds, &iEndGameAds}) {
        if (list->Valid()) list->Init(app, language);
    }
}

void AdRotator::Show(AdsList& list, std::shared_ptr<Ad>& current, ShowMethod show, Finished done) {
    if (!list.Valid() || !list.SetAd()) {
        if (done) done();
        return;
    }
    // The pointer is copied before the show starts, so a kill reaches this advert even after
    // NextAd has moved the list on.
    current = list.CurAd();
    ((*current).*show)(std::move(done));
    list.NextAd();
}

std::optional<rt::Rectangle> AdRotator::getInterLevelRect() const {
    return iCurInterLevelAd ? iCurInterLevelAd->getRect() : std::nullopt;
}
