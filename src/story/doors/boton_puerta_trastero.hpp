/*
 * Derives from StoryDoorButton, not LockedDoorButton, so it opens without asking for a key.
 */
#pragma once
// The storage-room door, unlocked.
#include "story/doors/PuertaTrastero.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class boton_puerta_trastero final : public StoryDoorButton {
public:
    // The button object is destroyed after opening.
    boton_puerta_trastero() : StoryDoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaTrastero>(); }
};

}  // namespace nw
