#pragma once
#include "survival/run/AnaCountdown.hpp"

namespace nw {

// Seated Ana: walk into her before her countdown ends and the teddy bear takes her place; wait too
// long and the death sequence starts. Her sound comes two seconds into the countdown.
class AnaSentada final : public AnaCountdown {
public:
    Ref<GameObject> osito_cuerpo;

    void references(References& r) const override {
        AnaCountdown::references(r);
        r.need("osito_cuerpo", osito_cuerpo);
    }
    float time_resta = 0.0f;

    void awake() override;

protected:
    float armedSeconds() const override { return gameMode == 1 ? 6.0f : 4.5f; }
    float soundBelowSeconds() const override { return time_resta; }
    void timeRanOut() override;
    void touched() override;
};

}  // namespace nw
