#pragma once
// The call of chapter 3, in two parts on one label: 2 s after the answer the first half fades in, at
// 6 s the second replaces it and the telephone is back; at 10 s the label goes.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "interaction/FrameTimer.hpp"
#include "text/Language.hpp"

namespace nw {

class Text_telephone1 final : public CountdownTimer {
public:
    static constexpr float kPart1At = 8.0f;
    static constexpr float kPart2At = 4.0f;
    static constexpr float kFadeSeconds = 1.5f;

    Ref<Text> text;
    Ref<LanguageSource> variables;
    Ref<GameObject> telefono;
    std::int32_t language = 0;
    bool text1printed = false;
    bool text2printed = false;

    Text_telephone1() : CountdownTimer(10.0f) {}
    void references(References& r) const override {
        r.need("text", text).need("variables", variables).need("telefono", telefono);
    }
    void start() override;

private:
    void onTime() override;
};

}  // namespace nw
