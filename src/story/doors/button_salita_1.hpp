#pragma once
// The first small room's door.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaSalita1.hpp"

namespace nw {

class button_salita_1 final : public DoorButton {
public:
    button_salita_1() : DoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaSalita1>(); }
};

}  // namespace nw
