/*
 * The shared opening sequence applied to a door whose prompt is PuertaCocina.
 */
#pragma once
// The kitchen door.
#include "story/doors/PuertaCocina.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class boton_cocina final : public StoryDoorButton {
public:
    boton_cocina() : StoryDoorButton(End::Deactivate) {}

protected:
    // Does nothing if the door carries no such prompt.
    void removePrompt() override { destroyPrompt<PuertaCocina>(); }
};

}  // namespace nw
