#pragma once
// The rate dialog as a message box in the device language: "No thank you" (answer 0), "Rate " and the
// game name (1), "Remind me later" (2). The Back key while the box is up answers 2 and does not leave
// the application; a box that cannot be shown or is closed without a button counts as that too. Where
// the platform has no message box (NativeAlert::isSupported false) the answer is -1, at once.
//
// The rate button opens the store page (rateURL) and answers 1 on the next return to the program. A
// browser that never takes the focus would leave that answer, and the support system's lock, hanging:
// unless the program loses the focus within RETURN_FALLBACK_MS, that time counts as the return.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ORateSystem.h"
#include "rt/EventDispatcher.h"
#include "rt/Timeout.h"

class ORateSystemANDROID : public ORateSystem {
public:
    static constexpr std::int64_t RETURN_FALLBACK_MS = 1500;

    struct Texts {
        const char* language;
        const char* title;
        const char* firstButton;
        const char* secondButton;
        const char* mainFirstText;
        const char* mainSecondText;
    };
    static const std::array<Texts, 6> objectVector;

    // The address the rate button opens, its "@app_id@" replaced by the store package id.
    static inline std::string rateURL = "market://details?id=@app_id@";

    ORateSystemANDROID(std::string gameStoreId, std::string gameName, std::string storeUrl = "");
    ~ORateSystemANDROID() override;

    void showDialog(Answer onHide) override;

    // The texts' row of a language code ("fr_CA" and "fr" give the French row; unknown ones English).
    static const Texts& textsFor(std::string language);

private:
    void onClose(int index);
    void waitForReturn();
    void returned();
    void answer(int value);
    void stopListening();

    Answer _onHideCallBack;
    // Callbacks that arrive after the dialog is gone see this expired.
    std::shared_ptr<ORateSystemANDROID*> _self = std::make_shared<ORateSystemANDROID*>(this);
    std::weak_ptr<rt::EventDispatcher> _stage;
    bool _waitingForBox = false;
    rt::EventDispatcher::ListenerId _activateListener = 0;
    rt::EventDispatcher::ListenerId _deactivateListener = 0;
    rt::TimeoutId _fallback = 0;
};
