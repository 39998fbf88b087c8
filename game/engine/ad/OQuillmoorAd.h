#pragma once
// The in-house advert: between levels it shows the banner picture of one of the maker's other games,
// drawn from the ad list service, until the show is killed. A touch on the banner opens the game's
// link. Its pre-game and end-game shows are the base's and show nothing.
#include <memory>
#include <optional>

#include "engine/ad/Ad.h"
#include "rt/Value.h"

namespace rt {
class PictureLoader;
class Sprite;
}  // namespace rt

class OQuillmoorAd : public Ad {
public:
    // The banner's area and the picture's size in design units; each replaces its default when given.
    explicit OQuillmoorAd(std::optional<rt::Rectangle> rect = std::nullopt, std::optional<rt::Rectangle> adRect = std::nullopt);
    ~OQuillmoorAd() override;

    // The base's, without a language: the banner has no texts.
    void Init(const std::shared_ptr<rt::DisplayObjectContainer>& app, const std::string& language = "en") override;
    void ShowInterLevelAd(Finished done) override;

protected:
    void AdFinished() override;

private:
    void AddBanner();
    void RemoveBanner();
    void OnPicture();

    rt::Rectangle rect{0, 25, 800, 300};
    rt::Rectangle adRect{0, 0, 512, 256};
    rt::Value currentAdData = nullptr;
    std::shared_ptr<rt::PictureLoader> loader;
    std::shared_ptr<rt::Sprite> banner;
};
