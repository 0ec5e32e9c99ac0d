#pragma once
// The dining-room door.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaComedor.hpp"

namespace nw {

class button_comedor final : public DoorButton {
public:
    button_comedor() : DoorButton(End::Destroy) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaComedor>(); }
};

}  // namespace nw
