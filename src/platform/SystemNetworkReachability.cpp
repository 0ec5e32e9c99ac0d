/*
 * Takes the forced answer when one is set, otherwise scans the interface list and stops at the
 * first match. A failed listing counts as unreachable.
 */
#include "platform/SystemNetworkReachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace nw {

bool SystemNetworkReachability::isReachable() const {
    return forced_ ? *forced_ : anyInterfaceUp();
}

bool SystemNetworkReachability::anyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface can be listed without an address; this check must precede the read of
        // sa_family.
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        const unsigned flags = i->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
             !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    return up;
}

}  // namespace nw
