#pragma once
// The sending end of the command bus. A command is delivered synchronously to every receiver in the
// order they were added (a receiver added twice hears it twice), and has been handled by all of them
// when SendCommand returns. Receivers are not owned: each must outlive the senders it is added to.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "main/objects/sendreceive/OReceiver.h"

class OSender {
public:
    // Appends the receiver and returns the number of receivers; a null receiver adds nothing and gives -1.
    int AddReceiver(OReceiver* receiver);
    // Removes the receiver at that position (from 0); positions outside the list change nothing.
    void RemoveReceiver(int position);

    void SendCommand(std::string_view name, std::span<const rt::Value> args) const;
    void SendCommand(std::string_view name, std::initializer_list<rt::Value> args = {}) const {
        SendCommand(name, std::span<const rt::Value>(args.begin(), args.size()));
    }

private:
    std::vector<OReceiver*> iReceivers;
};
