#pragma once
#include "engine/Ui.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"

namespace nw {

// The only map. It starts marked red (normal and highlighted colours only) and selects map 0.
class Map1 final : public Component {
public:
    Ref<VariablesMenuSurvival> variables;

    void references(References& r) const override { r.need("variables", variables); }
    void start() override;
    void SetMap();
};

}  // namespace nw
