#pragma once
// On the player: the first time the wake-up hands the player over, "Not again..." begins.
#include "engine/GameObject.hpp"

namespace nw {

class playerCreateText2 final : public Component {
public:
    Ref<GameObject> text;  // the Text_2 message

    void references(References& r) const override { r.need("text", text); }
    void awake() override { text->setActive(true); }
};

}  // namespace nw
