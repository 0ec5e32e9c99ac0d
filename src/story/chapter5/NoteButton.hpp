#pragma once
// What the two note buttons share: the note picture, the movement block that holds the player while
// it is open, and the note whose collider is the prompt's volume.
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"
#include "text/TextId.hpp"

namespace nw {

class NoteButton : public Component {
public:
    Ref<Text> button_text;
    Ref<LanguageSource> variables;
    std::int32_t language = 0;
    Ref<GameObject> nota;  // the note picture
    Ref<GameObject> movementBlock;
    Ref<GameObject> obj_nota;  // the note lying in the house
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("variables", variables)
            .need("nota", nota)
            .need("movementBlock", movementBlock)
            .need("obj_nota", obj_nota)
            .need("musicSource", musicSource);
    }

protected:
    void Caption(TextId caption);
    // Opening turns the prompt's volume off, closing on again (with the player inside it).
    void SetNoteVolume(bool on) const;
};

}  // namespace nw
