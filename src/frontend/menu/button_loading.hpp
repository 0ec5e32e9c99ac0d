#pragma once
// The loading caption on the loading screen.
#include "frontend/menu/MenuCaption.hpp"

namespace nw {

class button_loading final : public MenuCaption {
public:
    SpriteRef loading_english, cargando_spanish;

    void start() override { showCaption(loading_english, cargando_spanish); }
};

}  // namespace nw
