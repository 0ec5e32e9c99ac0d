#pragma once
// "I have to get out of here.", the first time the player walks in; then the volume is gone.
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class Trigger_text_3 final : public StoryTrigger {
public:
    Ref<GameObject> text_3;  // the Text_3 message

    void references(References& r) const override { r.need("text_3", text_3); }

protected:
    void act() override { text_3->setActive(true); }
};

}  // namespace nw
