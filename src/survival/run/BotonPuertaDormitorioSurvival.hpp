#pragma once
#include "survival/run/SurvivalDoorButton.hpp"

namespace nw {

// The bedroom door. Its prompt is removed when it opens, so it is offered only once.
class BotonPuertaDormitorioSurvival final : public SurvivalDoorButton {
public:
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        SurvivalDoorButton::references(r);
        r.need("musicSource", musicSource);
    }
    void OpenDoor() override;
};

}  // namespace nw
