// How the device can reach the internet, if at all.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace platform {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

bool IsReachable(NetworkReachability reachability);

// "none", "carrier" or "lan" (the command-line words); ParseReachability also takes the
// enumerator names, ignoring case.
std::string_view ReachabilityName(NetworkReachability reachability);
std::optional<NetworkReachability> ParseReachability(std::string_view text);

// What the reachability rule needs to know about one network interface.
struct NetworkInterfaceState {
    bool up = false;
    bool loopback = false;
    bool hasAddress = false; // an IPv4 or IPv6 address is assigned
};

// Local area network when any interface is up, not loopback and has an address.
NetworkReachability ReachabilityFromInterfaces(std::span<const NetworkInterfaceState> interfaces);

// The rule above applied to this machine's interfaces (getifaddrs); NotReachable when they
// cannot be read.
NetworkReachability SystemReachability();

} // namespace platform
