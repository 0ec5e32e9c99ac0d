#pragma once
// The basement cable's prompt: "Fix" once the glass is drunk. It only shows: once on screen, "Fix"
// stays until pressed, wherever the player goes.
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "story/Variables.hpp"

namespace nw {

class ArreglarCable final : public Component {
public:
    Ref<Variables> variables;
    Ref<GameObject> boton;  // the "Fix" button, ButtonCable

    void references(References& r) const override { r.need("variables", variables).need("boton", boton); }
    void onTriggerEnter(Collider& other) override {
        if (other.gameObject().compareTag("Player") && variables->vasoagua == 1 && boton)
            boton->setActive(true);
    }
};

}  // namespace nw
