#pragma once
// One network interface, as the network-information extension reports it. The constructor takes the
// active flag before the hardware address.
#include <string>
#include <vector>

#include "com/quillmoor/extension/Networkinfo/InterfaceAddress.h"

struct NativeNetworkInterface {
    NativeNetworkInterface(std::string name = "", std::string displayName = "", int mtu = -1,
                           bool active = false, std::string hardwareAddress = "",
                           std::vector<InterfaceAddress> addresses = {})
        : name(std::move(name)),
          displayName(std::move(displayName)),
          mtu(mtu),
          hardwareAddress(std::move(hardwareAddress)),
          active(active),
          addresses(std::move(addresses)) {}

    const std::string name;
    const std::string displayName;
    const int mtu;
    const std::string hardwareAddress;
    const bool active;
    const std::vector<InterfaceAddress> addresses;
};
