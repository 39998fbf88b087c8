#pragma once
// The connectivity test that chooses between the online and the offline way of a feature, asked
// afresh at every decision. The desktop takes the runtime's own list of network interfaces: the
// machine is connected when an active interface other than loopback exists, so loopback alone is
// offline. Every interface looked at leaves a "[Network Info]" trace line.
#include <vector>

#include "com/quillmoor/extension/Networkinfo/NativeNetworkInterface.h"

class AirNetworkInfo {
public:
    static constexpr const char* EXTENSION_ID = "com.quillmoor.extension.NetworkInfo";

    static AirNetworkInfo& networkInfo();

    bool isConnected() const;
    // The interfaces as the extension's records.
    std::vector<NativeNetworkInterface> findInterfaces() const;

private:
    AirNetworkInfo();
};
