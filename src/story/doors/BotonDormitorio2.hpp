#pragma once
// The second bedroom door.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaDormitorio2.hpp"

namespace nw {

class BotonDormitorio2 final : public DoorButton {
public:
    BotonDormitorio2() : DoorButton(End::Deactivate) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaDormitorio2>(); }
};

}  // namespace nw
