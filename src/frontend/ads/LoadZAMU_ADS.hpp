#pragma once
// Configures and starts the ad-mediation SDK once, before any advertising request. The application
// key and the rest of the SDK's configuration live in the SDK's own settings, not here.
#include "engine/Component.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

class LoadZAMU_ADS final : public Component {
public:
    AdMediation* ads = nullptr;

    void start() override;
};

}  // namespace nw
