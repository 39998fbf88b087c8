#pragma once
// The base of every advert: it records when it was last shown, keeps the finish callback of the
// running show and calls it exactly once when the show ends. It shows nothing itself; a subclass adds
// its picture to the container and either ends the show itself (AdFinished) or waits to be killed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ad/IAd.h"
#include "rt/Rectangle.h"

class Ad : public IAd {
public:
    // The least time between two shows, in seconds.
    explicit Ad(unsigned delaySeconds = 0);

    // Whether the advert was never shown, or its least delay has passed since the last show.
    virtual bool DelayComplete() const;
    // Drops the callback, then ends a running show (so that the callback is not called), and keeps the
    // container and the language.
    void Init(const std::shared_ptr<rt::DisplayObjectContainer>& app, const std::string& language = "en") override;
    void ShowPreGameAd(Finished done) override { StartShow(std::move(done)); }
    void ShowInterLevelAd(Finished done) override { StartShow(std::move(done)); }
    void ShowEndGameAd(Finished done) override { StartShow(std::move(done)); }
    // Ends a running show.
    void KillAd() override;
    // The advert's rectangle on screen, when it has one.
    virtual std::optional<rt::Rectangle> getRect() const { return iRect; }

    bool isShowing() const { return iShowState; }

protected:
    // Ends the show: calls the callback once, when there is one.
    virtual void AdFinished();

    std::weak_ptr<rt::DisplayObjectContainer> iApp;
    std::uint32_t iDelay;
    std::int64_t iLastTime = -1;
    bool bInit = false;
    bool iShowState = false;
    Finished iCbfnAdFinished;
    std::optional<rt::Rectangle> iRect;
    std::string iLanguage;

private:
    void StartShow(Finished done);
};
