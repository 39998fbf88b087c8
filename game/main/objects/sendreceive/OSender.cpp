#include "main/objects/sendreceive/OSender.h"

int OSender::AddReceiver(OReceiver* receiver) {
    if (receiver == nullptr) return -1;
    iReceivers.push_back(receiver);
    return static_cast<int>(iReceivers.size());
}

void OSender::RemoveReceiver(int position) {
    if (position < 0 || position >= static_cast<int>(iReceivers.size())) return;
    iReceivers.erase(iReceivers.begin() + position);
}

void OSender::SendCommand(std::string_view name, std::span<const rt::Value> args) const {
    // By position, so that a handler that adds a receiver does not invalidate the walk.
    for (std::size_t i = 0; i < iReceivers.size(); ++i) iReceivers[i]->Reaction(name, args);
}
