#pragma once
// The bathroom door after it slammed shut: it keeps its prompt, so the story can shut it again
// and this button open it again.
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class BotonBanio3 final : public StoryDoorButton {
public:
    BotonBanio3() : StoryDoorButton(End::Deactivate) {}

protected:
    void removePrompt() override {}
    void afterOpen() override { keepBathroomOpen(); }
};

}  // namespace nw
