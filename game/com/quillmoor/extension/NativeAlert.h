#pragma once
// One native message box, on the runtime's message box.
//
// Every NativeAlert shares one extension context: showing a box makes the object listen to it, and the
// context's next status event ends the wait of every object then listening, whichever box it came
// from. A status event "ALERT_CLOSED" carries the pressed button's index as its level ("0" the close
// button, then the further buttons in their order; a box closed without a button, or one that could
// not be shown, answers as its close button); where the operating system's name contains "Win" the
// level counts from 1. The object then dispatches a NativeAlertEvent.
#include <string>

#include "rt/EventDispatcher.h"

class NativeAlert : public rt::EventDispatcher {
public:
    static constexpr const char* EXTENSION_ID = "com.quillmoor.extension.NativeAlert";
    static constexpr const char* ALERT_CLOSED = "ALERT_CLOSED";

    NativeAlert();
    ~NativeAlert() override;

    // Each text replaces its field only when it is not empty; the other labels are joined with ",".
    void showAlert(const std::string& title = "", const std::string& message = "",
                   const std::string& closeLabel = "OK", const std::string& otherLabels = "",
                   bool cancelable = true, bool oldValue = true);

    static bool isSupported();

    std::string title;
    std::string message;
    std::string closeLabel;
    std::string otherLabels;

private:
    void onStatus(const std::string& code, const std::string& level);
    void stopListening();

    ListenerId statusListener_ = 0;
};
