#pragma once
// The bedroom door. Its prompt belongs to the first chapter, so it is found by its kind: the
// only prompt the bedroom door carries.
#include "interaction/PromptTrigger.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class boton_dormitorio final : public StoryDoorButton {
public:
    boton_dormitorio() : StoryDoorButton(End::Deactivate) {}

protected:
    void removePrompt() override { destroyPrompt<PromptTrigger>(); }
};

}  // namespace nw
