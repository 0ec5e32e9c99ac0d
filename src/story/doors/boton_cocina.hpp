#pragma once
// The kitchen door.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaCocina.hpp"

namespace nw {

class boton_cocina final : public DoorButton {
public:
    boton_cocina() : DoorButton(End::Deactivate) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaCocina>(); }
};

}  // namespace nw
