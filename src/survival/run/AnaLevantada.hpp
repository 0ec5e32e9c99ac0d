#pragma once
#include "survival/run/AnaCountdown.hpp"

namespace nw {

// Standing Ana: touching her is death; keep away for six seconds and she vanishes, leaving the teddy
// bear.
class AnaLevantada final : public AnaCountdown {
public:
    Ref<GameObject> cuerpo_osito;

    void references(References& r) const override {
        AnaCountdown::references(r);
        r.need("cuerpo_osito", cuerpo_osito);
    }

protected:
    float armedSeconds() const override { return 6.0f; }
    float soundBelowSeconds() const override { return 4.0f; }
    void timeRanOut() override;
    void touched() override;
};

}  // namespace nw
