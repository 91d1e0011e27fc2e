/*
 * Converts reachability to and from text and works out the machine's own. SystemReachability
 * reduces the system's interface list to plain states, and ReachabilityFromInterfaces decides from
 * those alone, so its rule can be tried without real interfaces. A positive result means that an
 * interface is up with an address, not that the internet answers.
 */
#include "platform/device/NetworkReachability.h"

#include <algorithm>
#include <cctype>
#include <ifaddrs.h>
#include <net/if.h>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace platform {

bool IsReachable(NetworkReachability reachability) {
    return reachability != NetworkReachability::NotReachable;
}

std::string_view ReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable:
        return "none";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "carrier";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "lan";
    }
    // A value that matches no case is named like a missing network.
    return "none";
}

std::optional<NetworkReachability> ParseReachability(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "none" || lower == "notreachable") {
        return NetworkReachability::NotReachable;
    }
    if (lower == "carrier" || lower == "reachableviacarrierdatanetwork") {
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    if (lower == "lan" || lower == "reachablevialocalareanetwork") {
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    // Spaces are not trimmed: "LAN" is accepted, " lan" is not.
    return std::nullopt;
}

NetworkReachability ReachabilityFromInterfaces(std::span<const NetworkInterfaceState> interfaces) {
    const bool any = std::any_of(interfaces.begin(), interfaces.end(), [](const auto& state) {
        // Loopback is left out because it is normally up with an address even on a machine without
        // a network.
        return state.up && !state.loopback && state.hasAddress;
    });
    return any ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

NetworkReachability SystemReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return NetworkReachability::NotReachable;
    }
    std::vector<NetworkInterfaceState> states;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An entry may have no address at all. An interface can appear once per address, which
        // does no harm, since one usable entry is enough.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        states.push_back({.up = (entry->ifa_flags & IFF_UP) != 0,
                          .loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0,
                          .hasAddress = family == AF_INET || family == AF_INET6});
    }
    freeifaddrs(list);
    return ReachabilityFromInterfaces(states);
}

} // namespace platform
