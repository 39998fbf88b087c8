#pragma once
// Per-build settings: the advert networks' ids, the analytics key, the rate prompt's counts, the store
// page and package id, the social application id, and the in-house advert rotator. The store's and the
// social network's values come from the build (BuildSettings.h); the other ids and keys are
// placeholders of this build; the secrets are empty and never traced.
#include <functional>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "engine/ad/AdRotator.h"
#include "engine/core/OStatisticFlurryDesktop.h"

struct Partner {
    Partner() = delete;

    static constexpr bool P_SubmitScore = true;
    static constexpr bool iMobile_project = true;
    static constexpr int iRateLevel = 5;
    static constexpr int iRateRemaindLevel = 5;
    static constexpr int iAdStartLevel = 1;
    static constexpr const char* iGameAppId = BuildSettings::storeId;
    static constexpr const char* sGameStoreUrl = BuildSettings::storePage;
    static constexpr const char* iFacebookAppId = BuildSettings::shareAppId;
    static constexpr const char* FlurryID = "";
    static constexpr const char* AD_MOB_ID_ANDROID_BANNER = "0000000000000000";
    static constexpr const char* AD_MOB_ID_ANDROID_IAB_MRECT = "0000000000000000";
    static constexpr const char* FLURRY_BUNNER_TOP = "Andr Test - Baner Top";
    static constexpr const char* FLURRY_FULLSCREEN = "Andr Test - Full Screen";

    // The in-house advert rotator; its lists are empty, so every show request finishes at once.
    static inline std::shared_ptr<AdRotator> iAdRotator =
        std::make_shared<AdRotator>(AdsList::Adverts{}, AdsList::Adverts{}, AdsList::Adverts{});

    // Makes the analytics object of this build: the desktop back end, which sends nothing anywhere.
    static inline std::function<std::unique_ptr<OStatisticSystem>()> MakeAnalytics = [] {
        return std::make_unique<OStatisticFlurryDesktop>();
    };
};
