#pragma once
// The third small room's door.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaSalita3.hpp"

namespace nw {

class button_salita_3 final : public DoorButton {
public:
    button_salita_3() : DoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaSalita3>(); }
};

}  // namespace nw
