/*
 * Answers from the runtime's interface list whether the machine is connected, and copies that list
 * into the extension's own records; both methods read the list anew on each call and keep nothing.
 */
#include "com/quillmoor/extension/Networkinfo/AirNetworkInfo.h"

#include <algorithm>
#include <cctype>

#include "rt/NetworkInterfaces.h"
#include "rt/Trace.h"

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

AirNetworkInfo::AirNetworkInfo() { rt::trace("Extension Context Created Constructor"); }

AirNetworkInfo& AirNetworkInfo::networkInfo() {
    static AirNetworkInfo instance;
    return instance;
}

bool AirNetworkInfo::isConnected() const {
    for (const auto& interface : rt::NetworkInterfaces::instance().list()) {
        rt::trace("[Network Info] " + lowerCase(interface.name) + " " + interface.displayName + " " +
                  (interface.active ? "true" : "false"));
        // The first match ends the loop, so interfaces after it are neither looked at nor traced.
        // An empty list counts as not connected.
        if (interface.active && !interface.loopback) return true;
    }
    return false;
}

std::vector<NativeNetworkInterface> AirNetworkInfo::findInterfaces() const {
    rt::trace("Entering findInterfaces()");
    std::vector<NativeNetworkInterface> records;
    // Nothing is filtered here: inactive and loopback interfaces get a record too, so a non-empty
    // result does not mean that isConnected is true.
    for (const auto& interface : rt::NetworkInterfaces::instance().list()) {
        std::vector<InterfaceAddress> addresses;
        for (const auto& a : interface.addresses)
            addresses.emplace_back(a.address, a.broadcast, a.prefixLength, a.ipVersion);
        records.emplace_back(interface.name, interface.displayName, interface.mtu, interface.active,
                             interface.hardwareAddress, std::move(addresses));
    }
    return records;
}
