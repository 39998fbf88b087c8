#pragma once
// A circular list of adverts of one moment of the game, with the advert whose turn it is.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ad/Ad.h"

class AdsList {
public:
    using Adverts = std::vector<std::shared_ptr<Ad>>;

    // No adverts at all makes an invalid list.
    explicit AdsList(std::optional<Adverts> ads = std::nullopt) : iAds(std::move(ads)) {}

    // The list exists and is not empty.
    bool Valid() const { return iAds && !iAds->empty(); }
    void Init(const std::shared_ptr<rt::DisplayObjectContainer>& app, const std::string& language = "en");
    const std::shared_ptr<Ad>& CurAd() const { return (*iAds)[iCurIndex]; }
    // The next advert's turn, from the last back to the first.
    void NextAd() { iCurIndex = (iCurIndex + 1) % iAds->size(); }
    // From the current advert on, makes the first ready one current; false after a whole turn without.
    bool SetAd();

private:
    std::optional<Adverts> iAds;
    std::size_t iCurIndex = 0;
};
