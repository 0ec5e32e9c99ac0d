#pragma once
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

// Once the basement key has been taken, a teddy bear may fall as the player passes, whatever the
// difficulty.
class FallingTeddyTrigger final : public Component {
public:
    Ref<GameObject> teddy;
    Ref<GameObject> llave_sotano;  // the key model; gone once taken

    void references(References& r) const override {
        r.need("teddy", teddy).may("llave_sotano", llave_sotano);
    }

    void onTriggerEnter(Collider& other) override;

private:
    static constexpr float kChance = 0.65f;
};

}  // namespace nw
