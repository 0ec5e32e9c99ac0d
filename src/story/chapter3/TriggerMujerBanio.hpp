#pragma once
// With the flashlight taken, the woman in the bathroom is gone as the player comes by.
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class TriggerMujerBanio final : public StoryTrigger {
public:
    Ref<GameObject> mujer;
    Ref<Variables> language;

    void references(References& r) const override { r.need("mujer", mujer).need("language", language); }

protected:
    bool ready() const override { return language->linterna == 1; }
    void act() override { destroy(*mujer); }
};

}  // namespace nw
