#pragma once
// The storage-room door, unlocked.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaTrastero.hpp"

namespace nw {

class boton_puerta_trastero final : public DoorButton {
public:
    boton_puerta_trastero() : DoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaTrastero>(); }
};

}  // namespace nw
