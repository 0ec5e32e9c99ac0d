#pragma once
// The bathroom door: once open it stays passable.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaBanio.hpp"

namespace nw {

class boton_banio final : public DoorButton {
public:
    boton_banio() : DoorButton(End::Deactivate) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaBanio>(); }
    void afterOpen() override { keepBathroomOpen(); }
};

}  // namespace nw
