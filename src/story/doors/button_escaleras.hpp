/*
 * Runs the shared opening sequence, then destroys its own button object.
 */
#pragma once
// The stairs door.
#include "story/doors/PuertaEscaleras.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class button_escaleras final : public StoryDoorButton {
public:
    button_escaleras() : StoryDoorButton(End::Destroy) {}

protected:
    // The prompt is looked up on the door, not on this button.
    void removePrompt() override { destroyPrompt<PuertaEscaleras>(); }
};

}  // namespace nw
