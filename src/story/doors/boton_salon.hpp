/*
 * Uses the shared opening sequence unchanged, with PuertaSalon as the prompt to remove.
 */
#pragma once
// The salon door.
#include "story/doors/PuertaSalon.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class boton_salon final : public StoryDoorButton {
public:
    // Leaves the button object inactive but alive.
    boton_salon() : StoryDoorButton(End::Deactivate) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaSalon>(); }
};

}  // namespace nw
