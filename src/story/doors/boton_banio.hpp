#pragma once
// The bathroom door: once open it stays passable.
#include "story/doors/PuertaBanio.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class boton_banio final : public StoryDoorButton {
public:
    boton_banio() : StoryDoorButton(End::Deactivate) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaBanio>(); }
    void afterOpen() override { keepBathroomOpen(); }
};

}  // namespace nw
