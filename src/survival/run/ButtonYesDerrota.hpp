#pragma once
// Continue after a rewarded video: the run resumes at once where the player died, whatever the video
// does; its events are only logged.
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "platform/AdMediation.hpp"
#include "survival/run/RunEndButton.hpp"

namespace nw {

class ButtonYesDerrota final : public RunEndButton {
public:
    Ref<GameObject> joystick, touchpad;
    Ref<GameObject> cameraMuerte;
    Ref<GameObject> camaraPlayer;
    Ref<GameObject> text_hasMuerto, text_continuar;
    Ref<GameObject> button_no;
    Ref<GameObject> cabezaAna;  // the Ana the death sequence showed
    Ref<GameObject> generadorEventos;
    AdMediation* ads = nullptr;  // none: the continue still works, with no video

    ButtonYesDerrota() : RunEndButton(TextId::DefeatYes) {}

    void references(References& r) const override {
        RunEndButton::references(r);
        r.need("joystick", joystick).need("touchpad", touchpad).need("cameraMuerte", cameraMuerte);
        r.need("camaraPlayer", camaraPlayer).need("text_hasMuerto", text_hasMuerto);
        r.need("text_continuar", text_continuar).need("button_no", button_no).need("cabezaAna", cabezaAna);
        r.need("generadorEventos", generadorEventos);
    }
    void start() override;
    void ButtonYes();

    // The rewarded video's events, written to `log`; nothing in the game changes.
    static void RewardedVideoEvent(Log& log, const std::string& sdkName, int code,
                                   const std::string& errorText);
};

}  // namespace nw
