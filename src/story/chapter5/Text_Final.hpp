#pragma once
// The final picture: 2 s after the end screen appears it thanks the player in their language; at 10 s
// the component removes itself and the picture stays as it is.
#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class Text_Final final : public Component {
public:
    static constexpr float kThanksAtSeconds = 8.0f;  // timeLeft when the thanks appear

    Ref<LanguageSource> variables;
    SpriteRef thanks_english, gracias_spanish;
    std::int32_t language = 0;
    bool text1printed = false;

    void references(References& r) const override { r.need("variables", variables); }
    void awake() override;
    void update() override;

private:
    float timeLeft = 10.0f;
};

}  // namespace nw
