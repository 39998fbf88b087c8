#include "engine/core/OShareDesktop.h"

#include <functional>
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

const AlertTable kNoMailProgram{
    {"en", {"Could not find a mail program.", "To use this feature, set up a mail program on your device"}},
    {"de",
     {"Kein E-Mail-Programm gefunden.",
      "Richten Sie ein E-Mail-Programm auf Ihrem Gerät ein, um diese Funktion zu nutzen."}},
    {"fr",
     {"Aucun programme de messagerie trouvé.",
      "Pour utiliser cette fonction, installez un programme de messagerie sur votre appareil."}},
    {"ru",
     {"Не удалось найти почтовую программу.",
      "Для использования данной возможности установите почтовую программу на ваше устройство"}},
    {"es",
     {"No se encontró ningún programa de correo.",
      "Para usar esta función, instala un programa de correo en tu dispositivo."}},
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

// Opens the address; where the desktop cannot open it, at once or once its opening program has
// failed, `failed` runs and the alert says so. Whether the address was taken at first.
bool openOrTell(const std::string& url, const AlertTable& alert, const std::function<void()>& failed) {
    auto tell = [&alert, failed] {
        if (failed) failed();
        showFailure(alert);
    };
    if (rt::openUrl(url, tell)) return true;
    tell();
    return false;
}

}  // namespace

void OShareDesktop::lockUntilTimeout() {
    OGlobal::Lock(true);
    // The timer is not cancelled when a share fails early. The lock is a flag and not a count, so
    // its later Unlock needs no matching Lock.
    rt::setTimeout([] { OGlobal::Unlock(); }, TIMEOUT_MS);
}

void OShareDesktop::_shareByEmail(const std::string& subject, const std::string& body) {
    openOrTell(ShareAddresses::mailto(subject, body), kNoMailProgram, {});
}

void OShareDesktop::_shareByTwitter(const std::string& text) {
    lockUntilTimeout();
    openOrTell(ShareAddresses::tweet(text), kNoTwitter, [] {
        rt::trace("TwitterEventError");
        OGlobal::Unlock();
    });
}

void OShareDesktop::_shareByFacebook(const std::string& applicationId, const FacebookPost& post) {
    if (!AirNetworkInfo::networkInfo().isConnected()) {
        showFailure(kNoConnection);
        return;
    }
    lockUntilTimeout();
    openOrTell(ShareAddresses::facebookFeed(applicationId, post), kNoConnection, [] {
        rt::trace("[Facebook] the browser could not open the feed address");
        OGlobal::Unlock();
    });
}
