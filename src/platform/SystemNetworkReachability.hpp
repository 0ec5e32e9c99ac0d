#pragma once
// Network reachability from the system: reachable while some interface other than loopback is up,
// running and holds an internet address. A fixed answer can be forced (for replayable runs).
#include <optional>

#include "platform/NetworkReachability.hpp"

namespace nw {

class SystemNetworkReachability final : public NetworkReachability {
public:
    explicit SystemNetworkReachability(std::optional<bool> forced = std::nullopt) : forced_(forced) {}
    bool isReachable() const override;

    static bool anyInterfaceUp();

private:
    std::optional<bool> forced_;
};

}  // namespace nw
