#pragma once
// The lounge door.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaSala.hpp"

namespace nw {

class button_sala final : public DoorButton {
public:
    button_sala() : DoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaSala>(); }
};

}  // namespace nw
