/*
 * Keeps the layer and language given to Init and answers both advert requests by calling finished
 * at once, if there is one, so that the game goes on.
 */
#include "Partner.h"

#include "rt/DisplayObjectContainer.h"

void PartnerAdRotator::Init(std::shared_ptr<rt::DisplayObjectContainer> layer, std::string language) {
    layer_ = std::move(layer);
    language_ = std::move(language);
}

void PartnerAdRotator::ShowPreGameAd(const std::function<void()>& finished) {
    if (finished) finished();
}

void PartnerAdRotator::ShowInterLevelAd(const std::function<void()>& finished) {
    if (finished) finished();
}
