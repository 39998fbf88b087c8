/*
 * Passes the container on to the adverts and searches the circle for a ready one.
 */
#include "engine/ad/AdsList.h"

void AdsList::Init(const std::shared_ptr<rt::DisplayObjectContainer>& app, const std::string& language) {
    if (!iAds) return;
    for (const auto& ad : *iAds) ad->Init(app, language);
}

bool AdsList::SetAd() {
    if (!Valid()) return false;
    const std::size_t start = iCurIndex;
    // With three adverts and index 2 the order is 2, 0, 1; a fruitless turn ends on 2 again.
    do {
        if (CurAd()->DelayComplete()) return true;
        NextAd();
    } while (iCurIndex != start);
    return false;
}
