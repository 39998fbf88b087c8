/*
 * Shows the rate question in a message box and turns its outcome into one numeric answer. Closing
 * the box either answers at once or, for the rate button, opens the store page and waits for the
 * program's return. That wait ends through a stage activation or a timer, whichever comes first,
 * and both lead to the same step. The pending callback, timer and listeners are members, so
 * stopListening can cancel a wait from any state.
 */
#include "engine/core/ORateSystemANDROID.h"

#include <algorithm>
#include <cctype>

#include "com/quillmoor/extension/NativeAlert.h"
#include "engine/core/OGlobal.h"
#include "rt/Event.h"
#include "rt/MessageBox.h"
#include "rt/Stage.h"
#include "rt/System.h"
#include "rt/UrlOpener.h"

namespace {

// These are button positions as well as answers, so they must match the order of the labels passed
// in showDialog.
constexpr int kClose = 0;
constexpr int kRate = 1;
constexpr int kLater = 2;

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern
    // cannot loop forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// English must stay first, as textsFor falls back to the front row. Titles end in a space because
// the game name is appended, and the first main text has no question mark because showDialog adds
// it.
const std::array<ORateSystemANDROID::Texts, 6> ORateSystemANDROID::objectVector{{
    {"en", "Rate ", "No thank you", "Remind me later", "Are you enjoying [gameName]",
     "Please take a moment to rate it."},
    {"ru", "Оценить ", "Нет, спасибо", "Позже", "Вам нравится игра [gameName]", "Оцените приложение"},
    {"uk", "Оцінити ", "Ні, дякую", "Нагадати пізніше", "Вам подобається [gameName]", "Оцініть гру"},
    {"es", "Clasificar ", "No, gracias", "Recuérdame luego", "¿Te gusta [gameName]", "Por favor Califícalo"},
    {"de", "Bewerten ", "Nein, danke", "Später", "Spielen Sie [gameName] gerne", "Bewerten Sie das Spiel"},
    {"fr", "Evaluer ", "Non, merci", "Rappellez-moi plus tard", "Avez-vous aimé [gameName]",
     "Prenez un moment, s'il vous plaît pour l'évaluer."},
}};

ORateSystemANDROID::ORateSystemANDROID(std::string gameStoreId, std::string gameName, std::string storeUrl)
    : ORateSystem(gameStoreId, std::move(gameName)) {
    rateURL = storeUrl.empty() ? "market://details?id=@app_id@" : std::move(storeUrl);
    // 8 is the length of "@app_id@". The id is copied into the base above, not moved, because it
    // is needed again here.
    if (auto at = rateURL.find("@app_id@"); at != std::string::npos) rateURL.replace(at, 8, gameStoreId);
}

ORateSystemANDROID::~ORateSystemANDROID() { stopListening(); }

const ORateSystemANDROID::Texts& ORateSystemANDROID::textsFor(std::string language) {
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // An empty or one-letter code is allowed: substr shortens it, no row matches and English is
    // used.
    language = language.substr(0, 2);
    auto row = std::find_if(objectVector.begin(), objectVector.end(),
                            [&](const Texts& texts) { return texts.language == language; });
    return row == objectVector.end() ? objectVector.front() : *row;
}

void ORateSystemANDROID::showDialog(Answer onHide) {
    if (!NativeAlert::isSupported()) {
        if (onHide) onHide(-1);
        return;
    }
    _onHideCallBack = std::move(onHide);
    const Texts& texts = textsFor(rt::System::language());
    // For a game named Foo the English message becomes "Are you enjoying Foo? Please take a moment
    // to rate it."
    std::string message = texts.mainFirstText;
    replaceAll(message, "[gameName]", _gameName);
    message += std::string("? ") + texts.mainSecondText;
    rt::MessageBoxRequest request{std::string(texts.title) + _gameName + "?", message,
                                  {texts.firstButton, texts.title + _gameName, texts.secondButton}, kLater};
    // Ends a wait left from an earlier showing, so that its timer or activation cannot answer for
    // this one.
    stopListening();
    _waitingForBox = true;
    std::weak_ptr<ORateSystemANDROID*> self = _self;
    rt::MessageBox::instance().show(std::move(request), [self](int index) {
        if (auto dialog = self.lock()) (*dialog)->onClose(index);
    });
}

void ORateSystemANDROID::onClose(int index) {
    // Lets only the first report of a showing through.
    if (!_waitingForBox) return;
    _waitingForBox = false;
    stopListening();
    if (index == kRate) {
        // Listening starts before the page is opened, so a loss of focus during openUrl is not
        // missed.
        waitForReturn();
        rt::openUrl(rateURL);
    } else {
        answer(index == kClose ? kClose : kLater);
    }
}

void ORateSystemANDROID::waitForReturn() {
    std::weak_ptr<ORateSystemANDROID*> self = _self;
    _fallback = rt::setTimeout([self] {
        if (auto dialog = self.lock()) (*dialog)->returned();
    }, RETURN_FALLBACK_MS);
    const auto& stage = OGlobal::prStage();
    // Without a stage the timer alone ends the wait, after 1500 ms.
    if (!stage) return;
    _stage = stage;
    // Once the focus is lost, only the activation counts, however long the player stays away. The
    // listeners capture this directly, so the destructor has to remove them.
    _deactivateListener = stage->addEventListener(rt::Event::DEACTIVATE, [this](rt::Event&) {
        rt::clearTimeout(_fallback);
        _fallback = 0;
    });
    _activateListener = stage->addEventListener(rt::Event::ACTIVATE, [this](rt::Event&) { returned(); });
}

void ORateSystemANDROID::returned() {
    // Comes before the answer, so the other trigger cannot fire afterwards.
    stopListening();
    answer(kRate);
}

void ORateSystemANDROID::answer(int value) {
    // The member is emptied before the call, so a callback runs once and may itself call
    // showDialog without its new callback being wiped.
    if (auto callback = std::exchange(_onHideCallBack, nullptr)) callback(value);
}

void ORateSystemANDROID::stopListening() {
    if (_fallback) rt::clearTimeout(std::exchange(_fallback, 0));
    // If the stage is already gone there is nothing to remove from, but the ids are still zeroed
    // below.
    if (auto stage = _stage.lock()) {
        for (auto* id : {&_activateListener, &_deactivateListener})
            if (*id) stage->removeEventListener(std::exchange(*id, 0));
    }
    _activateListener = _deactivateListener = 0;
}
