#pragma once
// The salon door that also removes an object of the scene as it opens.
#include "story/doors/PuertaSalon.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class ButtonSalon final : public StoryDoorButton {
public:
    ButtonSalon() : StoryDoorButton(End::Deactivate) {}
    Ref<GameObject> trigger;  // destroyed as the door opens
    void references(References& r) const override {
        StoryDoorButton::references(r);
        r.need("trigger", trigger);
    }

protected:
    void removePrompt() override { destroyPrompt<PuertaSalon>(); }
    void afterSound() override {
        if (trigger) destroy(*trigger);
    }
};

}  // namespace nw
