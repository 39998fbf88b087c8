#include "com/quillmoor/extension/Networkinfo/AirNetworkInfo.h"

#include "rt/NetworkInterfaces.h"

AirNetworkInfo& AirNetworkInfo::networkInfo() {
    static AirNetworkInfo instance;
    return instance;
}

bool AirNetworkInfo::isConnected() const { return rt::NetworkInterfaces::instance().isConnected(); }
