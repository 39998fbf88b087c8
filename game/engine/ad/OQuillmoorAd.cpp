/*
 * Puts a sprite on the stage when a between-levels show starts and fills it once its picture has
 * loaded. The drawn record in currentAdData serves both the picture load and a later touch, and
 * the end of the show or of the object takes the sprite down.
 */
#include "engine/ad/OQuillmoorAd.h"

#include "engine/ad/AdLink.h"
#include "engine/ad/AdReports.h"
#include "engine/ad/OAdController.h"
#include "engine/core/OGlobal.h"
#include "rt/Bitmap.h"
#include "rt/IOErrorEvent.h"
#include "rt/MouseEvent.h"
#include "rt/PictureLoader.h"
#include "rt/Sprite.h"
#include "rt/Trace.h"

OQuillmoorAd::OQuillmoorAd(std::optional<rt::Rectangle> rect, std::optional<rt::Rectangle> adRect) : Ad(0) {
    if (rect) this->rect = *rect;
    if (adRect) this->adRect = *adRect;
}

// The container shares ownership of the sprite, whose listener holds a plain this, so the sprite
// must be taken off before the advert dies.
OQuillmoorAd::~OQuillmoorAd() { RemoveBanner(); }

void OQuillmoorAd::Init(const std::shared_ptr<rt::DisplayObjectContainer>& app, const std::string&) {
    Ad::Init(app, "");
}

void OQuillmoorAd::ShowInterLevelAd(Finished done) {
    Ad::ShowInterLevelAd(std::move(done));
    AddBanner();
}

void OQuillmoorAd::AdFinished() {
    // The banner goes first, so whatever the base does at the end of a show finds it gone.
    RemoveBanner();
    Ad::AdFinished();
}

void OQuillmoorAd::AddBanner() {
    auto app = iApp.lock();
    if (!app || !OAdController::instanse()) return;
    currentAdData = OAdController::instanse()->getGameDataRandom();
    if (!currentAdData.isObject()) return;
    RemoveBanner();
    banner = std::make_shared<rt::Sprite>();
    banner->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
        if (const auto& report = AdReports::current().clickBannerInGame) report(currentAdData["gameId"].toString());
        AdLink::open(currentAdData["url"].toString(), "[OQuillmoorAd]");
    });
    loader = std::make_shared<rt::PictureLoader>(OAdController::PICTURE_LIMITS);
    loader->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { OnPicture(); });
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR,
                             [](rt::Event&) { rt::trace("[OQuillmoorAd] ERROR: Ошибка загрузки изображения"); });
    loader->load(currentAdData["screen"].toString());
    // The sprite is added while still empty; the report below therefore marks the start of the
    // show, not the picture's arrival.
    app->addChild(banner);
    if (const auto& report = AdReports::current().showedIngameBannerWindow) report();
}

void OQuillmoorAd::OnPicture() {
    if (!banner) return;
    auto picture = std::make_shared<rt::Bitmap>(loader->bitmapData(), rt::PixelSnapping::Auto, true);
    const double scale = OGlobal::Scale();
    picture->setWidth(adRect.width * scale);
    picture->setHeight(adRect.height * scale);
    // Centres the picture in the area, then scales. With the defaults and a scale of 2, x is (0 +
    // 144) * 2 = 288, y is (25 + 22) * 2 = 94, and the size is 1024 by 512.
    picture->setX((rect.x + (rect.width - adRect.width) / 2) * scale);
    picture->setY((rect.y + (rect.height - adRect.height) / 2) * scale);
    banner->addChild(picture);
}

void OQuillmoorAd::RemoveBanner() {
    loader.reset();  // a picture still on its way is never delivered
    // Makes a repeated call harmless, as when the destructor follows AdFinished.
    if (!banner) return;
    if (auto* parent = banner->parent()) parent->removeChild(banner.get());
    banner.reset();
}
