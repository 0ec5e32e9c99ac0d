#pragma once
// After the first call: the thought about the loose cable fades in 3 s later and the telephone is back;
// at 10 s the thought goes.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "interaction/FrameTimer.hpp"
#include "text/Language.hpp"

namespace nw {

class Telephone_anim final : public CountdownTimer {
public:
    static constexpr float kThoughtAt = 7.0f;
    static constexpr float kFadeSeconds = 3.0f;

    Ref<LanguageSource> variables;
    Ref<GameObject> telefono;
    std::int32_t language = 0;
    Ref<Text> text;  // the label on this object
    void references(References& r) const override {
        r.need("variables", variables).need("telefono", telefono);
    }
    bool text1printed = false;

    Telephone_anim() : CountdownTimer(10.0f) {}
    void awake() override;

private:
    void onTime() override;
};

}  // namespace nw
