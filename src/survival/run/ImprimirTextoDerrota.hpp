#pragma once
// The defeat screen, three seconds after the death is shown: "YOU DIED", then the continue offer
// (once per run, and only with a network) or the end choice.
#include "engine/GameObject.hpp"
#include "platform/NetworkReachability.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class ImprimirTextoDerrota final : public Component {
public:
    static constexpr float kDelaySeconds = 3.0f;

    Ref<VariablesSurvival> variables;
    float timeLeft = kDelaySeconds;
    Ref<GameObject> text_hasMuerto;
    Ref<GameObject> text_continuar;
    Ref<GameObject> button_yes, button_no, button_exit, button_playAgain;
    const NetworkReachability* network = nullptr;  // none: no network

    void references(References& r) const override {
        r.need("variables", variables).need("text_hasMuerto", text_hasMuerto);
        r.need("text_continuar", text_continuar).need("button_yes", button_yes).need("button_no", button_no);
        r.need("button_exit", button_exit).need("button_playAgain", button_playAgain);
    }
    void update() override;

private:
    bool online() const { return network && network->isReachable(); }
};

}  // namespace nw
