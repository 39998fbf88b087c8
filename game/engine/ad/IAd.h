#pragma once
// An advert that the rotator can show at the three moments of the game: before it, between levels and
// at its end. A show ends by the advert itself or by KillAd, and then calls its finish callback once.
#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
}

class IAd {
public:
    using Finished = std::function<void()>;

    virtual ~IAd() = default;

    // The container the advert shows itself in, and the language of its texts.
    virtual void Init(const std::shared_ptr<rt::DisplayObjectContainer>& app, const std::string& language = "en") = 0;
    virtual void ShowPreGameAd(Finished done) = 0;
    virtual void ShowInterLevelAd(Finished done) = 0;
    virtual void ShowEndGameAd(Finished done) = 0;
    virtual void KillAd() = 0;
};
