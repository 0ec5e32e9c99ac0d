#pragma once
// What the read and close buttons of a note or the diary share: the paper and its words, the blocker
// that holds every other input while the paper is up, the paper sound, and the caption written at
// start-up in the run's language. Members name their caption.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "survival/run/VariablesSurvival.hpp"
#include "text/TextId.hpp"

namespace nw {

class PaperButton : public Component {
public:
    Ref<GameObject> bloqueo_pantalla;
    Ref<GameObject> note_text;  // the words; inactive until first read
    Ref<GameObject> note_img;   // the paper
    Ref<AudioSource> sound_note;
    Ref<VariablesSurvival> language;
    Ref<Text> button_text;

    void references(References& r) const override {
        r.need("bloqueo_pantalla", bloqueo_pantalla)
            .need("note_text", note_text)
            .need("note_img", note_img)
            .need("sound_note", sound_note)
            .need("language", language)
            .need("button_text", button_text);
    }
    void start() override;

protected:
    explicit PaperButton(TextId caption) : caption_(caption) {}

private:
    TextId caption_;
};

// Shows the paper over a blocked screen, with its close button; the read button goes until the
// player walks into its prompt again.
class PaperReadButton : public PaperButton {
public:
    Ref<GameObject> button_note_close;

    void references(References& r) const override {
        PaperButton::references(r);
        r.need("button_note_close", button_note_close);
    }
    void ReadNote();

protected:
    using PaperButton::PaperButton;
};

// Puts the paper away and frees the screen.
class PaperCloseButton : public PaperButton {
public:
    void CloseNote();

protected:
    using PaperButton::PaperButton;
};

}  // namespace nw
