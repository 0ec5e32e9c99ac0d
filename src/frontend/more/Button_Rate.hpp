#pragma once
// The rate button of the More screen: its picture follows the language; a press asks the store for
// an in-app review.
#include "engine/Audio.hpp"
#include "engine/Ui.hpp"
#include "frontend/more/LanguageLoader.hpp"
#include "frontend/more/ReviewRequester.hpp"

namespace nw {

class Button_Rate final : public ReviewRequester {
public:
    Ref<LanguageSource> language;
    SpriteRef rate_english, valorar_spanish;
    Ref<AudioSource> sound_button;

    void references(References& r) const override {
        ReviewRequester::references(r);
        r.need("language", language).need("sound_button", sound_button);
    }

    void awake() override { ChangeText(); }
    void Rate();
    void ChangeText();
};

}  // namespace nw
