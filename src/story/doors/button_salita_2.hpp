#pragma once
// The second small room's door.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaSalita2.hpp"

namespace nw {

class button_salita_2 final : public DoorButton {
public:
    button_salita_2() : DoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaSalita2>(); }
};

}  // namespace nw
