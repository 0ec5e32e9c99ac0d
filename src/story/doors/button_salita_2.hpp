#pragma once
// The second small room's door.
#include "story/doors/PuertaSalita2.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class button_salita_2 final : public StoryDoorButton {
public:
    button_salita_2() : StoryDoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaSalita2>(); }
};

}  // namespace nw
