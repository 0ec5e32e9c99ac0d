#pragma once
// The "Take pill" buttons of the story: the pill and the headache effect go, the headache flag takes
// the member's value, and the member's message starts.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

class PillButton : public Component {
public:
    Ref<Text> button_text;
    Ref<Variables> variables;
    Ref<GameObject> pill;
    Ref<GameObject> headache;   // the headache effect
    Ref<GameObject> text_pill;  // the message that follows
    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("variables", variables)
            .need("pill", pill)
            .need("headache", headache)
            .need("text_pill", text_pill);
    }
    std::int32_t language = 0;

    void start() override;
    void TakePill();

protected:
    explicit PillButton(std::int32_t headacheAfter) : headacheAfter_(headacheAfter) {}

private:
    std::int32_t headacheAfter_;
};

}  // namespace nw
