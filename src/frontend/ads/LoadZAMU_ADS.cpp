/*
 * Gives the SDK its logging and consent settings before initialize(); a null service throws before
 * any call.
 */
#include "frontend/ads/LoadZAMU_ADS.hpp"

#include "engine/Ref.hpp"

namespace nw {

void LoadZAMU_ADS::start() {
    if (!ads) throw NullReference("no ad-mediation service wired");
    ads->setLogging(true);
    ads->setConsent(true);
    ads->setUnderAgeOfConsent(false);
    ads->setDoNotSell(false);
    ads->initialize();
}

}  // namespace nw
