#pragma once
// The picture asking whether the player is sure to start a new game.
#include "frontend/menu/MenuCaption.hpp"

namespace nw {

class Seguro final : public MenuCaption {
public:
    SpriteRef seguro_english, seguro_spanish;

    void start() override { showCaption(seguro_english, seguro_spanish); }
};

}  // namespace nw
