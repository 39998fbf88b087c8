#include "main/objects/sendreceive/OReceiver.h"

void OReceiver::AddListener(std::string_view name, Handler handler) {
    iHandlers.insert_or_assign(std::string(name), std::move(handler));
}

void OReceiver::RemoveListener(std::string_view name) {
    if (auto found = iHandlers.find(name); found != iHandlers.end()) iHandlers.erase(found);
}

void OReceiver::Reaction(std::string_view name, std::span<const rt::Value> args) const {
    auto found = iHandlers.find(name);
    if (found == iHandlers.end()) return;
    // A copy, so that a handler may replace or remove itself while it runs.
    Handler handler = found->second;
    handler(args);
}
