#pragma once
// The salon door that also removes an object of the scene as it opens.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaSalon.hpp"

namespace nw {

class ButtonSalon final : public DoorButton {
public:
    ButtonSalon() : DoorButton(End::Deactivate) {}
    Ref<GameObject> trigger;  // destroyed as the door opens
    void references(References& r) const override {
        DoorButton::references(r);
        r.need("trigger", trigger);
    }

protected:
    void removePrompt() override { destroyPrompt<PuertaSalon>(); }
    void afterSound() override {
        if (trigger) destroy(*trigger);
    }
};

}  // namespace nw
