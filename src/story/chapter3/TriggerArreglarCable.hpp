#pragma once
// In the basement: the reminder that the cable must be fixed.
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class TriggerArreglarCable final : public StoryTrigger {
public:
    Ref<GameObject> text_arreglarCable;  // the TextArreglarCable message

    void references(References& r) const override { r.need("text_arreglarCable", text_arreglarCable); }

protected:
    void act() override { text_arreglarCable->setActive(true); }
};

}  // namespace nw
