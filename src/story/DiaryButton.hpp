#pragma once
// What the two diary buttons share: the pages in each language, the movement block that holds the
// player while the diary is open, and the diary whose collider is the prompt's volume.
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"
#include "text/TextId.hpp"

namespace nw {

class DiaryButton : public Component {
public:
    Ref<Text> button_text;
    Ref<LanguageSource> variables;
    std::int32_t language = 0;
    Ref<GameObject> diario;      // pages in Spanish
    Ref<GameObject> diario_eng;  // pages in English
    Ref<GameObject> movementBlock;
    Ref<GameObject> obj_diario;
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("variables", variables)
            .need("diario", diario)
            .need("diario_eng", diario_eng)
            .need("movementBlock", movementBlock)
            .need("obj_diario", obj_diario)
            .need("musicSource", musicSource);
    }

protected:
    void Caption(TextId caption);
    // Shows or hides the page set of the language; neither for another code.
    void ShowPages(bool shown) const;
    // Opening turns the prompt's volume off, closing on again (with the player inside it).
    void SetDiaryVolume(bool on) const;
};

}  // namespace nw
