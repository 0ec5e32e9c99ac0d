#pragma once
// The first small room's door.
#include "story/doors/PuertaSalita1.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class button_salita_1 final : public StoryDoorButton {
public:
    button_salita_1() : StoryDoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaSalita1>(); }
};

}  // namespace nw
