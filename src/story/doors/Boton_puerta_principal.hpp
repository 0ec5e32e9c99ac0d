#pragma once
// The main door, opened by the main-door key.
#include "story/doors/PuertaPrincipal.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class Boton_puerta_principal final : public LockedDoorButton {
protected:
    std::int32_t keyFlag() const override { return language->llave_principal; }
    void removePrompt() override { destroyPrompt<PuertaPrincipal>(); }
};

}  // namespace nw
