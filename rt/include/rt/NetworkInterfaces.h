#pragma once
// The machine's network interfaces, and whether it is online.
//
// An interface is active when it is up and running. The machine counts as connected when an active
// interface other than loopback exists: loopback alone is offline. Each call asks afresh.
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct InterfaceAddress {
    std::string address;
    std::string broadcast;
    int prefixLength = -1;
    std::string ipVersion = "IPV4";  // or "IPV6"
};

struct NetworkInterface {
    std::string name{};
    std::string displayName{};
    int mtu = -1;
    std::string hardwareAddress{};  // "02:42:AC:11:00:02", "" when there is none
    bool active = false;
    bool loopback = false;
    std::vector<InterfaceAddress> addresses{};
};

class NetworkInterfaces {
public:
    virtual ~NetworkInterfaces() = default;
    virtual std::vector<NetworkInterface> list() const = 0;

    bool isConnected() const;

    // The installed back end; the desktop's until one is installed.
    static NetworkInterfaces& instance();
    static void install(std::unique_ptr<NetworkInterfaces> interfaces);
};

// getifaddrs, with the MTU from the interface itself.
std::unique_ptr<NetworkInterfaces> makeDesktopNetworkInterfaces();

// Answers with the interfaces the test sets.
class FakeNetworkInterfaces final : public NetworkInterfaces {
public:
    std::vector<NetworkInterface> interfaces;

    std::vector<NetworkInterface> list() const override { return interfaces; }
};

}  // namespace rt
