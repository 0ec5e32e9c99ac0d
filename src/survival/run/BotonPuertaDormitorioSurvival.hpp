#pragma once
#include "survival/run/SurvivalDoorButton.hpp"

namespace nw {

// The bedroom door. Its prompt is removed when it opens, so it is offered only once.
class BotonPuertaDormitorioSurvival final : public SurvivalDoorButton {
public:
    Ref<AudioSource> musicSource;
    void OpenDoor() override;
};

}  // namespace nw
