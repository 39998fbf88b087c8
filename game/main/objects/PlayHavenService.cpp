#include "main/objects/PlayHavenService.h"

#include <utility>

#include "engine/core/OGlobal.h"
#include "rt/Timeout.h"

PlayHavenService::PlayHavenService(std::string iosToken, std::string iosSecret, std::string androidToken,
                                   std::string androidSecret)
    : iosToken_(std::move(iosToken)),
      iosSecret_(std::move(iosSecret)),
      androidToken_(std::move(androidToken)),
      androidSecret_(std::move(androidSecret)) {}

void PlayHavenService::showPlacement(const std::string& id) {
    OGlobal::Lock(false);
    rt::setTimeout([] { OGlobal::Unlock(); }, LOCK_MS);
}
