#pragma once
// The platform services (the desktop's, or the browser's in the web build), alive for the whole program and
// registered with the engine.
#include <memory>

#include "persistence/PlayerSettings.hpp"
#include "platform/DesktopReviewService.hpp"
#include "platform/LoggingUrlOpener.hpp"
#include "platform/SimulatedAdMediation.hpp"
#include "platform/SystemNetworkReachability.hpp"
#include "platform/XdgUrlOpener.hpp"

namespace nw {

struct PlatformServices {
    std::unique_ptr<SimulatedAdMediation> ads;
    std::unique_ptr<DesktopReviewService> review;
    std::unique_ptr<UrlOpener> urlOpener;          // headless: the logging one, never a browser
    std::unique_ptr<NetworkReachability> network;  // the system's, or a fixed answer
    std::unique_ptr<SettingsStore> settings;       // the player's settings, applied before the first frame
};

}  // namespace nw
