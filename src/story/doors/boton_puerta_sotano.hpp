#pragma once
// The basement door, locked until the key is taken; opening it lets the chapter go on.
#include "story/doors/PuertaSotano.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw {

class boton_puerta_sotano final : public LockedDoorButton {
protected:
    std::int32_t keyFlag() const override { return language->llave; }
    void removePrompt() override { destroyPrompt<PuertaSotano>(); }
    void afterOpen() override { language->sotanoAbierto = 1; }
};

}  // namespace nw
