#pragma once
// Confirms a new story game over the one in progress: the chapter goes back to 0, then loading.
#include "frontend/menu/MenuButton.hpp"

namespace nw {

class ButtonYes final : public MenuLoadingButton {
public:
    SpriteRef yes_english, si_spanish;
    Ref<GameObject> seguro, no;

    void references(References& r) const override {
        MenuLoadingButton::references(r);
        r.need("seguro", seguro).need("no", no);
    }

    void start() override { showCaption(yes_english, si_spanish); }
    void Yes();
};

}  // namespace nw
