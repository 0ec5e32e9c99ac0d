/*
 * Opens by StoryDoorButton's shared sequence and adds only which prompt to remove.
 */
#pragma once
// The second bedroom door.
#include "story/doors/PuertaDormitorio2.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class BotonDormitorio2 final : public StoryDoorButton {
public:
    // The button object is switched off, not destroyed.
    BotonDormitorio2() : StoryDoorButton(End::Deactivate) {}

protected:
    void removePrompt() override { destroyPrompt<PuertaDormitorio2>(); }
};

}  // namespace nw
