#pragma once
// The salon door.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaSalon.hpp"

namespace nw {

class boton_salon final : public DoorButton {
public:
    boton_salon() : DoorButton(End::Deactivate) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaSalon>(); }
};

}  // namespace nw
