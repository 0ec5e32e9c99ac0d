#pragma once
// Whether the device has a network at all (not whether a given server answers).
namespace nw {

class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool isReachable() const = 0;
};

}  // namespace nw
