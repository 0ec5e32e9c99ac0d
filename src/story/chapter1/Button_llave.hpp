#pragma once
// "Take key": the key that opens the storage room (and, in chapter 3, the basement).
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

class Button_llave final : public Component {
public:
    Ref<Text> button_text;
    Ref<Variables> language;
    Ref<GameObject> llave;  // the key
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("language", language)
            .need("llave", llave)
            .need("musicSource", musicSource);
    }

    void start() override;
    void CogerLlave();
};

}  // namespace nw
