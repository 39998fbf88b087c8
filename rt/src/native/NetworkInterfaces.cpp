/*
 * Lists the machine's network interfaces from getifaddrs, which returns an entry per address
 * rather than per interface. list() folds entries with the same name into one NetworkInterface and
 * adds each entry's address to it. isConnected() works from list() alone, so it follows whichever
 * back end is installed.
 */
#include "rt/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "Installed.h"
#include "rt/Trace.h"

namespace rt {
namespace {

Installed<NetworkInterfaces> installed(makeDesktopNetworkInterfaces);

// Any family but AF_INET is read as IPv6, so callers must pass one of the two. The buffer has room
// for the longest text of either.
std::string numericAddress(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address->sa_family == AF_INET) {
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    } else {
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    }
    return text;
}

int prefixLength(const sockaddr* mask) {
    if (!mask) return -1;
    const auto* bytes = mask->sa_family == AF_INET
                            ? reinterpret_cast<const unsigned char*>(&reinterpret_cast<const sockaddr_in*>(mask)->sin_addr)
                            : reinterpret_cast<const unsigned char*>(&reinterpret_cast<const sockaddr_in6*>(mask)->sin6_addr);
    std::size_t size = mask->sa_family == AF_INET ? 4 : 16;
    int bits = 0;
    for (std::size_t i = 0; i < size; ++i) bits += std::popcount(static_cast<unsigned>(bytes[i]));
    return bits;
}

std::string hardwareAddress(const sockaddr_ll* link) {
    std::string text;
    for (int i = 0; i < link->sll_halen; ++i) {
        // Room for a colon, two hex digits and the terminator.
        char part[4];
        std::snprintf(part, sizeof part, i ? ":%02X" : "%02X", link->sll_addr[i]);
        text += part;
    }
    // An address of zeros only, as the loopback interface reports, counts as none; so does one of
    // length 0.
    return std::all_of(link->sll_addr, link->sll_addr + link->sll_halen, [](auto b) { return b == 0; }) ? "" : text;
}

int mtuOf(const std::string& name) {
    // The ioctl needs some socket to go through; nothing is sent on this one.
    int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return -1;
    ifreq request{};
    // One byte less than the field, which was zeroed above, so the name stays terminated.
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    int mtu = ::ioctl(probe, SIOCGIFMTU, &request) == 0 ? request.ifr_mtu : -1;
    ::close(probe);
    return mtu;
}

// The returned reference points into the vector and holds only until the next interface is added;
// list() is done with it before it moves on. Flags and MTU come from the first entry seen for a
// name.
NetworkInterface& entryFor(std::vector<NetworkInterface>& found, const ifaddrs* entry) {
    auto known = std::find_if(found.begin(), found.end(), [&](const auto& i) { return i.name == entry->ifa_name; });
    if (known != found.end()) return *known;
    NetworkInterface& added = found.emplace_back();
    added.name = added.displayName = entry->ifa_name;
    // Up means enabled and running means operational; an interface needs both to count as active.
    added.active = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    added.loopback = entry->ifa_flags & IFF_LOOPBACK;
    added.mtu = mtuOf(added.name);
    return added;
}

void addAddress(NetworkInterface& interface, const ifaddrs* entry) {
    int family = entry->ifa_addr->sa_family;
    // Packet entries carry the hardware address, so they fill that field and add nothing to the
    // address list.
    if (family == AF_PACKET) {
        interface.hardwareAddress = hardwareAddress(reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr));
        return;
    }
    if (family != AF_INET && family != AF_INET6) return;
    InterfaceAddress address;
    address.address = numericAddress(entry->ifa_addr);
    address.prefixLength = prefixLength(entry->ifa_netmask);
    address.ipVersion = family == AF_INET ? "IPV4" : "IPV6";
    // The broadcast address shares its storage with the peer address of a point-to-point link; the
    // flag tells which one is there.
    if ((entry->ifa_flags & IFF_BROADCAST) && entry->ifa_broadaddr && family == AF_INET) {
        address.broadcast = numericAddress(entry->ifa_broadaddr);
    }
    interface.addresses.push_back(std::move(address));
}

class DesktopNetworkInterfaces final : public NetworkInterfaces {
public:
    std::vector<NetworkInterface> list() const override {
        ifaddrs* entries = nullptr;
        if (::getifaddrs(&entries) != 0) {
            trace(std::string("[Network] cannot list the interfaces: ") + std::strerror(errno));
            return {};
        }
        std::vector<NetworkInterface> found;
        for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
            NetworkInterface& interface = entryFor(found, entry);
            // An interface may come without an address; it is still listed.
            if (entry->ifa_addr) addAddress(interface, entry);
        }
        ::freeifaddrs(entries);
        return found;
    }
};

}  // namespace

bool NetworkInterfaces::isConnected() const {
    auto interfaces = list();
    // One active interface besides loopback is enough. Neither its addresses nor whether any host
    // can be reached is looked at.
    return std::any_of(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.active && !i.loopback; });
}

NetworkInterfaces& NetworkInterfaces::instance() { return installed.get(); }

void NetworkInterfaces::install(std::unique_ptr<NetworkInterfaces> interfaces) { installed.install(std::move(interfaces)); }

std::unique_ptr<NetworkInterfaces> makeDesktopNetworkInterfaces() { return std::make_unique<DesktopNetworkInterfaces>(); }

}  // namespace rt
