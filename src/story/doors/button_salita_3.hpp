#pragma once
// The third small room's door.
#include "story/doors/PuertaSalita3.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class button_salita_3 final : public StoryDoorButton {
public:
    button_salita_3() : StoryDoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaSalita3>(); }
};

}  // namespace nw
