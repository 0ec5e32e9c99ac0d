#pragma once
// In the basement the woman gives way to the teddy.
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class Trigger_sotano_mujer final : public StoryTrigger {
public:
    Ref<GameObject> mujer;
    Ref<GameObject> teddy;

    void references(References& r) const override { r.need("mujer", mujer).need("teddy", teddy); }

protected:
    void act() override {
        destroy(*mujer);
        teddy->setActive(true);
    }
};

}  // namespace nw
