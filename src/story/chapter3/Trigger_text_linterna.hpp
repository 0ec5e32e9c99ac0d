#pragma once
// Once the basement is open and while the flashlight is not taken: where the flashlight is, once.
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class Trigger_text_linterna final : public StoryTrigger {
public:
    Ref<GameObject> text_linterna_2;  // the TextLinternaArriba message
    Ref<Variables> variables;

    void references(References& r) const override {
        r.need("text_linterna_2", text_linterna_2).need("variables", variables);
    }

protected:
    bool ready() const override { return variables->linterna == 0 && variables->sotanoAbierto == 1; }
    void act() override { text_linterna_2->setActive(true); }
};

}  // namespace nw
