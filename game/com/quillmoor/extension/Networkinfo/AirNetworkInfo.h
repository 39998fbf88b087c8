#pragma once
// The connectivity test that chooses between the online and the offline way of a feature. On the
// desktop the runtime's own list of network interfaces serves: the machine is connected when an
// active interface other than loopback exists.
class AirNetworkInfo {
public:
    static AirNetworkInfo& networkInfo();

    bool isConnected() const;
};
