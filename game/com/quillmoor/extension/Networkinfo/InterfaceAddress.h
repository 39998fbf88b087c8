#pragma once
// One address of a network interface, as the network-information extension reports it.
#include <string>

struct InterfaceAddress {
    InterfaceAddress(std::string address = "", std::string broadcast = "", int prefixLength = -1,
                     std::string ipVersion = "IPV4")
        : address(std::move(address)),
          broadcast(std::move(broadcast)),
          prefixLength(prefixLength),
          ipVersion(std::move(ipVersion)) {}

    const std::string address;
    const std::string broadcast;
    const int prefixLength;
    const std::string ipVersion;
};
