/*
 * Turns each request into one NativeAlert box: showBox listens for its close event, shows it and
 * passes the pressed button's index on, and the two box overrides translate that index into the
 * caller's callbacks.
 */
#include "engine/interface/ONativeAlertAndroid.h"

#include <memory>

#include "com/quillmoor/extension/NativeAlert.h"
#include "com/quillmoor/extension/NativeAlertEvent.h"

namespace {

// Shows one box and hands the pressed index to `closed`; the box object lives until it has closed.
void showBox(const std::string& title, const std::string& message, const std::string& otherLabels,
             const std::string& closeLabel, std::function<void(const std::string& index)> closed) {
    // The listener holds the box and the box holds its listener, which keeps both alive after this
    // function returns.
    auto alert = std::make_shared<NativeAlert>();
    // The id is known only after addEventListener returns, so the listener reads it later through
    // this shared cell.
    auto listener = std::make_shared<rt::EventDispatcher::ListenerId>();
    *listener = alert->addEventListener(NativeAlertEvent::CLOSE, [alert, listener, closed](rt::Event& event) {
        alert->removeEventListener(*listener);  // the dispatch keeps the box alive until it returns
        closed(static_cast<NativeAlertEvent&>(event).index);
    });
    alert->showAlert(title, message, closeLabel, otherLabels, true, true);
}

}  // namespace

bool ONativeAlertAndroid::_isSupported() { return NativeAlert::isSupported(); }

void ONativeAlertAndroid::_showAlertOK(const std::string& title, const std::string& message,
                                       Callback callback) {
    showBox(title, message, "", "OK", [callback](const std::string&) {
        if (callback) callback();
    });
}

void ONativeAlertAndroid::_showAlertYESNO(const std::string& title, const std::string& message, Callback yes,
                                          Callback no) {
    showBox(title, message, "No", "Yes", [yes, no](const std::string& index) {
        // Index "0" is the close button, "Yes"; another one, such as "1", runs no.
        const Callback& answer = index == "0" ? yes : no;
        if (answer) answer();
    });
}
