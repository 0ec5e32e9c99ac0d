#pragma once
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// Leaving the storage room with its key may bring the standing Ana. While the key lies there the
// volume waits.
class TriggerAnaSalidaTrastero final : public Component {
public:
    Ref<VariablesSurvival> language;
    Ref<GameObject> anaLevantada;
    Ref<GameObject> llave_trastero;  // the key model; gone once taken

    void references(References& r) const override {
        r.need("language", language).need("anaLevantada", anaLevantada).may("llave_trastero", llave_trastero);
    }

    void onTriggerEnter(Collider& other) override;

private:
    static constexpr float kNormalChance = 0.65f;
};

}  // namespace nw
