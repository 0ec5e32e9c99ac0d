#pragma once
// "Read diary": the pages of the player's language, the close button, and the player held still.
#include "engine/Audio.hpp"
#include "story/DiaryButton.hpp"

namespace nw {

class Button_OpenDiario final : public DiaryButton {
public:
    Ref<GameObject> button_close_diario;
    void references(References& r) const override {
        DiaryButton::references(r);
        r.need("button_close_diario", button_close_diario);
    }
    AudioClipRef musicClip;

    void start() override;
    void OpenDiary();
};

}  // namespace nw
