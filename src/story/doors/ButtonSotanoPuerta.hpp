#pragma once
// The abandoned basement's door, opened by the basement key.
#include "story/doors/PuertaSotanoAbandonado.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class ButtonSotanoPuerta final : public LockedDoorButton {
protected:
    std::int32_t keyFlag() const override { return language->llave_sotano; }
    void removePrompt() override { destroyPrompt<PuertaSotanoAbandonado>(); }
};

}  // namespace nw
