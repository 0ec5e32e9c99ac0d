#pragma once
// Network reachability in the browser: its online state (navigator.onLine), asked at each call.
// Only the browser build has a body for it.
#include "platform/NetworkReachability.hpp"

namespace nw {

class BrowserNetworkReachability final : public NetworkReachability {
public:
    bool isReachable() const override;
};

}  // namespace nw
