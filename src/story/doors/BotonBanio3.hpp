#pragma once
// The bathroom door after it slammed shut: it keeps its prompt, so the story can shut it again
// and this button open it again.
#include "interaction/DoorButton.hpp"

namespace nw {

class BotonBanio3 final : public DoorButton {
public:
    BotonBanio3() : DoorButton(End::Deactivate) {}

protected:
    void removePrompt() override {}
    void afterOpen() override { keepBathroomOpen(); }
};

}  // namespace nw
