/*
 * Shows a message box and turns its answer into an event on the object that asked. showAlert
 * registers a listener on the shared context, then has the context open the box; the box's
 * callback dispatches a status event, and its listener runs onStatus, which dispatches the close
 * event. The button index travels between the two as text.
 */
#include "com/quillmoor/extension/NativeAlert.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>
#include <vector>

#include "com/quillmoor/extension/NativeAlertEvent.h"
#include "rt/MessageBox.h"
#include "rt/System.h"
#include "rt/Trace.h"

namespace {

// Only the system name is lower-cased, so with ignoreCase the fragment must already be in lower
// case to match.
bool osNameContains(std::string_view fragment, bool ignoreCase) {
    std::string os = rt::System::os();
    if (ignoreCase)
        std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return std::tolower(c); });
    return os.find(fragment) != std::string::npos;
}

// The status event of the shared context.
class StatusEvent : public rt::Event {
public:
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string code, std::string level)
        : rt::Event(STATUS), code(std::move(code)), level(std::move(level)) {}

    const std::string code;
    const std::string level;
};

// The extension context: the native half shows the box on the runtime's message box and reports its
// closing as a status event.
class AlertContext : public rt::EventDispatcher {
public:
    void showAlertWithTitleAndMessage(const std::string& title, const std::string& message,
                                      const std::string& closeLabel, const std::string& otherLabels) {
        rt::MessageBoxRequest request{title, message, {closeLabel}};
        std::istringstream labels(otherLabels);
        for (std::string label; std::getline(labels, label, ',');) request.buttons.push_back(label);
        std::weak_ptr<AlertContext> self = sharedAs<AlertContext>();
        rt::MessageBox::instance().show(std::move(request), [self](int button) {
            auto context = self.lock();
            if (!context) return;
            // Where the system name contains "Win", button 1 is sent as "2" and onStatus brings it
            // back to 1; a negative button is raised to 0, sent as "1" and ends as 0. Change this
            // offset only together with the one in onStatus.
            const int firstIndex = osNameContains("Win", false) ? 1 : 0;
            StatusEvent status(NativeAlert::ALERT_CLOSED, std::to_string(std::max(button, 0) + firstIndex));
            context->dispatchEvent(status);
        });
    }
};

std::shared_ptr<AlertContext>& sharedContext() {
    static std::shared_ptr<AlertContext> context;
    return context;
}

}  // namespace

NativeAlert::NativeAlert() {
    if (!sharedContext()) sharedContext() = std::make_shared<AlertContext>();
}

// The status listener holds a bare pointer to this object, so it must be removed before the object
// goes.
NativeAlert::~NativeAlert() { stopListening(); }

bool NativeAlert::isSupported() {
    return osNameContains("ip", true) || osNameContains("win", true) || osNameContains("linux", true);
}

// The message box of the runtime has no cancel or old-style options: the two flags go nowhere.
void NativeAlert::showAlert(const std::string& newTitle, const std::string& newMessage,
                            const std::string& newCloseLabel, const std::string& newOtherLabels, bool, bool) {
    // The close label defaults to "OK", which is not empty, so leaving it out resets the field,
    // while leaving out the title keeps the earlier one.
    for (auto [field, value] :
         {std::pair{&title, &newTitle}, std::pair{&message, &newMessage},
          std::pair{&closeLabel, &newCloseLabel}, std::pair{&otherLabels, &newOtherLabels}})
        if (!value->empty()) *field = *value;
    auto& context = sharedContext();
    if (!context) {
        rt::trace("[NativeAlert] no extension context: the box is not shown");
        return;
    }
    // A second call before the first box closes must drop the old listener here, because its id is
    // about to be overwritten and could then no longer be used to remove it.
    stopListening();
    statusListener_ = context->addEventListener(StatusEvent::STATUS, [this](rt::Event& event) {
        auto& status = static_cast<StatusEvent&>(event);
        onStatus(status.code, status.level);
    });
    static_cast<AlertContext&>(*context).showAlertWithTitleAndMessage(title, message, closeLabel,
                                                                      otherLabels);
}

void NativeAlert::onStatus(const std::string& code, const std::string& level) {
    // Listening ends before the dispatch, so that a handler calling showAlert again keeps its new
    // listener.
    stopListening();
    if (code != ALERT_CLOSED) {
        rt::trace("[NativeAlert] status " + code + " " + level);
        return;
    }
    int index = std::stoi(level);
    if (osNameContains("Win", false)) --index;
    NativeAlertEvent closed(NativeAlertEvent::CLOSE, std::to_string(index));
    dispatchEvent(closed);
}

void NativeAlert::stopListening() {
    if (statusListener_ && sharedContext()) sharedContext()->removeEventListener(statusListener_);
    statusListener_ = 0;
}
