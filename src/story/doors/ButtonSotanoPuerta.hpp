#pragma once
// The abandoned basement's door, opened by the basement key.
#include "interaction/DoorButton.hpp"
#include "story/doors/PuertaSotanoAbandonado.hpp"

namespace nw {

class ButtonSotanoPuerta final : public LockedDoorButton {
protected:
    std::int32_t keyFlag() const override { return language->llave_sotano; }
    void removePrompt() override { destroyPrompt<PuertaSotanoAbandonado>(); }
};

}  // namespace nw
