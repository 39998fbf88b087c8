/*
 * Opens the social networks' share pages in the browser and keeps the interface locked for a fixed
 * time meanwhile. Both shares take the lock before opening the address and give it back early when
 * the address is refused. A refused tweet also brings up an alert, a refused feed post is traced,
 * and a missing connection ends the feed post before any lock is taken.
 */
#include "engine/core/OShareDesktop.h"

#include <map>

#include "com/quillmoor/extension/Networkinfo/AirNetworkInfo.h"
#include "engine/core/OGlobal.h"
#include "engine/core/ShareAddresses.h"
#include "engine/interface/ONativeAlert.h"
#include "rt/System.h"
#include "rt/Timeout.h"
#include "rt/Trace.h"
#include "rt/UrlOpener.h"

namespace {

struct AlertText {
    const char* title;
    const char* message;
};
using AlertTable = std::map<std::string, AlertText>;

const AlertTable kNoConnection{
    {"en", {"Failed to connect to the Internet.", "Please check Internet connection and try again later."}},
    {"de",
     {"Internet-Verbindung fehlgeschlagen.",
      "Bitte überprüfen Sie Internetverbindung und versuchen Sie es später erneut."}},
    {"fr",
     {"Connexion  échouée.", "Vérifiez votre Internet  connexion  et essayez de nouveau s’il vous plaît."}},
    {"ru",
     {"Не удалось подключиться к сети.", "Пожалуйста, проверьте настройки подключения и повторите попытку."}},
    {"es", {"Falló de conexión a internet.", "Comprueba la conexión a Internet y inténtalo de nuevo."}},
};

// Languages without a row here, German for instance, get the English text.
const AlertTable kNoTwitter{
    {"en",
     {"Could not find Twitter application.",
      "To use this feature, install the twitter application on your device"}},
    {"ru",
     {"Не удалось найти приложение Twitter.",
      "Для использования данной возможности установите приложение твиттер на ваше устройство"}},
};

// The alert in the system's language (not the interface language); English where the table has none.
void showFailure(const AlertTable& table) {
    // Where native alerts are not supported the failure stays silent.
    if (!ONativeAlert::isSupported()) return;
    // The whole language code must equal a key, so "fr_CA" would give English.
    auto it = table.find(rt::System::language());
    // Each table needs an "en" row, because at throws when the key is missing.
    const AlertText& text = it == table.end() ? table.at("en") : it->second;
    ONativeAlert::showAlertOK(text.title, text.message);
}

}  // namespace

void OShareDesktop::lockUntilTimeout() {
    OGlobal::Lock(true);
    // The timer is not cancelled when a share fails early. The lock is a flag and not a count, so
    // its later Unlock needs no matching Lock.
    rt::setTimeout([] { OGlobal::Unlock(); }, TIMEOUT_MS);
}

void OShareDesktop::_shareByTwitter(const std::string& text) {
    lockUntilTimeout();
    if (!rt::openUrl(ShareAddresses::tweet(text))) {
        rt::trace("TwitterEventError");
        // Released before the alert, so that the overlay does not stay up for the rest of the 1000
        // ms.
        OGlobal::Unlock();
        showFailure(kNoTwitter);
    }
}

void OShareDesktop::_shareByFacebook(const std::string& applicationId, const FacebookPost& post) {
    // Tested before locking, so this way out has nothing to unlock.
    if (!AirNetworkInfo::networkInfo().isConnected()) {
        showFailure(kNoConnection);
        return;
    }
    lockUntilTimeout();
    if (!rt::openUrl(ShareAddresses::facebookFeed(applicationId, post))) {
        rt::trace("[Facebook] the browser refused the feed address");
        OGlobal::Unlock();
    }
}
