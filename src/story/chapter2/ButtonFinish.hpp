#pragma once
// "Sleep": the black screen that ends the chapter, and the controls hidden for good.
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class ButtonFinish final : public Component {
public:
    Ref<GameObject> blackscreen;  // carries FinishScene2
    Ref<LanguageSource> language;
    Ref<Text> button_text;
    Ref<GameObject> joystick;
    Ref<GameObject> touchfield;
    void references(References& r) const override {
        r.need("blackscreen", blackscreen)
            .need("language", language)
            .need("button_text", button_text)
            .need("joystick", joystick)
            .need("touchfield", touchfield);
    }

    void start() override;
    void Sleep();
};

}  // namespace nw
