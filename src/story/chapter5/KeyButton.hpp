#pragma once
// What the two "Take key" buttons of the last night share: the caption in the player's language and
// the pick-up itself. Each member sets its own key flag first.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw {

class KeyButton : public Component {
public:
    Ref<Text> button_text;
    Ref<Variables> language;  // the chapter's state holder
    Ref<GameObject> llave;    // the key lying in the house
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("language", language)
            .need("llave", llave)
            .need("musicSource", musicSource);
    }
    void start() override;

protected:
    // The key goes, its sound plays, and the button removes itself.
    void PickUp();
};

}  // namespace nw
