/*
 * Adds only its prompt type to the shared opening sequence.
 */
#pragma once
// The dining-room door.
#include "story/doors/PuertaComedor.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class button_comedor final : public StoryDoorButton {
public:
    // One use: the button object is destroyed after opening.
    button_comedor() : StoryDoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaComedor>(); }
};

}  // namespace nw
