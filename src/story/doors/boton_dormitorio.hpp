#pragma once
// The bedroom door. Its prompt belongs to the first chapter, so it is found by its kind: the
// only prompt the bedroom door carries.
#include "interaction/DoorButton.hpp"
#include "interaction/PromptTrigger.hpp"

namespace nw {

class boton_dormitorio final : public DoorButton {
public:
    boton_dormitorio() : DoorButton(End::Deactivate) {}

protected:
    void removePrompt() override { destroyPrompt<PromptTrigger>(); }
};

}  // namespace nw
