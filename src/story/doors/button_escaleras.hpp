#pragma once
// The stairs door.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaEscaleras.hpp"

namespace nw {

class button_escaleras final : public DoorButton {
public:
    button_escaleras() : DoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaEscaleras>(); }
};

}  // namespace nw
