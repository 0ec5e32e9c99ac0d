/*
 * Opens by the shared sequence, with no extra steps of its own.
 */
#pragma once
// The lounge door.
#include "story/doors/PuertaSala.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class button_sala final : public StoryDoorButton {
public:
    button_sala() : StoryDoorButton(End::Destroy) {}

protected:
    // Removes the prompt component only; the door object stays.
    void removePrompt() override { destroyPrompt<PuertaSala>(); }
};

}  // namespace nw
