#pragma once
// The salon door that puts out the dining-room light for the rest of the scene.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaSalon2.hpp"

namespace nw {

class button_salon final : public DoorButton {
public:
    button_salon() : DoorButton(End::Destroy) {}
    Ref<GameObject> light_comedor;
    void references(References& r) const override {
        DoorButton::references(r);
        r.need("light_comedor", light_comedor);
    }

protected:
    void removePrompt() override { destroyPrompt<PuertaSalon2>(); }
    void afterPrompt() override {
        if (light_comedor) destroy(*light_comedor);
    }
};

}  // namespace nw
