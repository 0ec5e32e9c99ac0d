#pragma once
// The storage-room door, locked until the key is taken.
#include "story/doors/PuertaTrastero.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class boton_trastero final : public LockedDoorButton {
protected:
    std::int32_t keyFlag() const override { return language->llave; }
    void removePrompt() override { destroyPrompt<PuertaTrastero>(); }
};

}  // namespace nw
