#pragma once
// For trying the SDK by hand: two handlers to bind to buttons. Shows whatever the SDK has, ready or not.
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "platform/AdMediation.hpp"

namespace nw {

class TestADSZAMU final : public Component {
public:
    AdMediation* ads = nullptr;

    void ShowInterstitial() { sdk().showInterstitial(); }
    void ShowRewardedVideo() { sdk().showRewardedVideo(); }

private:
    AdMediation& sdk() const {
        if (!ads) throw NullReference("no ad-mediation service wired");
        return *ads;
    }
};

}  // namespace nw
