#pragma once
// The death sequence, on the object every killer activates. The player keeps control for a random
// few seconds; then the view cuts to Ana with a scream, the controls and the events stop, and the
// defeat screen begins. A new delay is drawn for the next death of the run.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"

namespace nw {

class MuerteActivador final : public Component {
public:
    Ref<GameObject> cameraMuerte;
    Ref<GameObject> cameraActual;  // the player's camera
    Ref<GameObject> Ana;           // the Ana the dying player sees
    Ref<GameObject> joystick;
    Ref<GameObject> touchpad;
    Ref<GameObject> imprimirTexto;  // carries ImprimirTextoDerrota
    Ref<GameObject> generadorEventos;
    Ref<AudioSource> sound_muerte;
    float tiempo = 0.0f;

    static constexpr float kMinDelaySeconds = 4.0f;
    static constexpr float kMaxDelaySeconds = 7.0f;

    void references(References& r) const override {
        r.need("cameraMuerte", cameraMuerte).need("cameraActual", cameraActual).need("Ana", Ana);
        r.need("joystick", joystick).need("touchpad", touchpad).need("imprimirTexto", imprimirTexto);
        r.need("generadorEventos", generadorEventos).need("sound_muerte", sound_muerte);
    }
    void awake() override;
    void update() override;

private:
    void drawDelay();
};

}  // namespace nw
